/*
 * Finds the client-pixel rectangle an object covers without drawing it. geometrie_objet copies the
 * stored object, adds its displacement and runs the drawing preparation. It then widens the corner
 * box for turned, actuator and conveyor types and divides it by the view scale before storing it
 * as the copy's zone.
 */
#include "synoptic/rendu/geometrie_objet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "shell/variables/conversion_reel.h"
#include "shell/variables/lecture_operande.h"
#include "synoptic/rendu/prepare_objet.h"
#include "enregistrements/types_objets.h"

namespace {

rect_zone normalise(int32_t xa, int32_t ya, int32_t xb, int32_t yb) {
  return {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
}

// The bounding box of the corners turned about the copy's centre.
rect_zone boite_tournee(const contexte_rendu& ctx, const objet_ima_dyn& c, float angle) {
  // The corners go in order round the rectangle, each turned about the centre; their extremes form
  // the box.
  int32_t px[4] = {c.xa(), c.xb(), c.xb(), c.xa()}, py[4] = {c.ya(), c.ya(), c.yb(), c.yb()};
  for (int k = 0; k < 4; ++k) tourne_point(ctx, px[k], py[k], c.centre_x(), c.centre_y(), angle);
  return {*std::min_element(px, px + 4), *std::min_element(py, py + 4), *std::max_element(px, px + 4),
          *std::max_element(py, py + 4)};
}

rect_zone rectangle(const contexte_rendu& ctx, const objet_ima_dyn& c) {
  const int32_t xa = c.xa(), ya = c.ya(), xb = c.xb(), yb = c.yb();
  const bool en_marche = ctx.etat != etat_run::edition;
  const int32_t v = std::abs(reel_vers_entier(c.valeur_1()));
  rect_zone r = normalise(xa, ya, xb, yb);
  switch (c.type_objet()) {
    // The angle comes from variable 2 or 3, or from valeur_1 or valeur_2 as preparation or
    // animation left them.
    case OBJ_TANK_TETA: return boite_tournee(ctx, c, static_cast<float>(valeur_courante(c.variable(2))));
    case OBJ_TABLE_TETA: return boite_tournee(ctx, c, static_cast<float>(valeur_courante(c.variable(3))));
    case OBJ_OBJ2D: return boite_tournee(ctx, c, c.valeur_1());
    case OBJ_IMAGE: return boite_tournee(ctx, c, c.valeur_2());
    case OBJ_ACTUATOR_TB:
      // This applies only in a run state; e.g. with ya = 0, yb = 100, v = 0 puts the top at 49 and
      // v = 100 puts it at -1.
      if (en_marche) {
        if (ya < yb) r.haut = (v + 100) * (ya - yb) / 200 + yb - 1;
        else r.bas = (v + 100) * (ya - yb) / 200 + ya + 1;
      }
      return r;
    case OBJ_ACTUATOR_LR:
      if (en_marche) {
        if (xb < xa) r.droite = (v + 100) * (xa - xb) / 200 + xb + 1;
        else r.gauche = (v + 100) * (xa - xb) / 200 + xb - 1;
      }
      return r;
    case OBJ_CONVEYOR_XY:
    case OBJ_CONVEYOR_TETA: {
      // t is the roller diameter set in preparation; the box also reaches xa + t, ya + t, xb - t
      // and yb - t where these fall outside it.
      const int32_t t = xb - xa <= 3 ? xb - xa : yb - ya;
      return {std::min(xa, xb - t), std::min(ya, yb - t), std::max(xb, xa + t), std::max(yb, ya + t)};
    }
    default: return r;
  }
}

}  // namespace

void geometrie_objet(const contexte_rendu& contexte, const vue_geometrie& vue, int page, int objet,
                     objet_ima_dyn& c) {
  // An out-of-range page or object, or no project block, leaves the buffer untouched.
  if (!contexte.bloc || page < 0 || page >= nombre_pages_synoptique || objet < 0 || objet >= objets_par_page) return;
  contexte_rendu ctx = contexte;
  ctx.page = page;
  ctx.defilement_x = vue.defilement_x;
  ctx.defilement_y = vue.defilement_y;
  // Turning a corner is plain arithmetic here: no drawing surface is needed.
  ctx.gdip_pret = true;
  std::memcpy(c.octets, objet_bloc(contexte.bloc, page, objet).octets, objet_graphique::taille);
  c.xa(c.xa() + c.decalage_x());
  c.xb(c.xb() + c.decalage_x());
  c.ya(c.ya() + c.decalage_y());
  c.yb(c.yb() + c.decalage_y());
  // The preparation of a drawing: the type's derived values, the animation or
  // the edit preview, the scroll offset taken off the corners.
  rect_zone ignoree;
  prepare_objet(ctx, c, ignoree, objet);
  // The image's centre is taken again from its reference point so that the corners turn about it.
  if (c.type_objet() == OBJ_IMAGE) {
    int32_t x, y;
    point_reference(c, x, y);
    c.centre_x(x);
    c.centre_y(y);
  }
  rect_zone r = rectangle(ctx, c);
  // E.g. at scale 2 the box 100,40..300,240 becomes 50,20..150,120.
  if (!vue.zoom_100 && vue.echelle > 0.0f) {
    r = {static_cast<int32_t>(r.gauche / vue.echelle), static_cast<int32_t>(r.haut / vue.echelle),
         static_cast<int32_t>(r.droite / vue.echelle), static_cast<int32_t>(r.bas / vue.echelle)};
  }
  zone_vers(c, r);
}
