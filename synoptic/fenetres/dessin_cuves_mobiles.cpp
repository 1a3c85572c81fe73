/*
 * Draws the tank and mobile objects that dessine_objet hands over. dessine_cuve_mobile switches on
 * the object type and sends each object to a helper. The helper gets outlines, liquid polygons,
 * bars or wheels from the geometry modules, using the object's corners and run-time values, and
 * traces them on the device context. The tilted tank is drawn unturned into its own bitmap,
 * mirrored when drawn from B to A, and then handed to the graphics layer to be turned about the
 * object's centre. enregistre_dessin_cuves_mobiles routes types 600 to 606 and 900 to 906 to the
 * switch.
 */
#include "synoptic/fenetres/dessin_cuves_mobiles.h"

#include <algorithm>
#include <cstdlib>

#include "shell/projet/projet_ouvert.h"
#include "synoptic/dessin/coordonnees_trace.h"
#include "synoptic/dessin/geometrie_cuves.h"
#include "synoptic/dessin/geometrie_mobiles.h"
#include "synoptic/dessin/partie_tournee.h"
#include "synoptic/fenetres/points_dc.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/trace_type.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rendu/contexte_rendu.h"
#include "enregistrements/types_objets.h"

namespace {

using platform::Dc;

// A tilted tank larger than this is drawn only where it can reach the page.
constexpr int cote_max_bitmap = 4096;

void rectangle(Dc& dc, const rectangle_entier& r) { dc.rectangle(r.gauche, r.haut, r.droite, r.bas); }
void ellipse(Dc& dc, const rectangle_entier& r) { dc.ellipse(r.gauche, r.haut, r.droite, r.bas); }

// A label whose first character is '|' asks for a closed top; an empty label gives an open tank.
bool dessus_ferme(const objet_ima_dyn& o) {
  const std::u16string l = o.libelle();
  return !l.empty() && l[0] == u'|';
}

// The level is value 1, made an integer before the geometry uses it, so the liquid polygon moves
// in whole pixels.
void dessine_cuve(trace_type& t, const objet_ima_dyn& o) {
  const trace_cuve g = geometrie_cuve(o.type_objet(), coins_de(o), reel_vers_entier(o.valeur_1()));
  polyligne(t.dc, g.contour);
  // The outline's last segment leaves its end point out.
  if (o.style_trait() < 5) t.dc.set_pixel(g.coin.x, g.coin.y, o.couleur_trait());
  if (g.liquide) polygone(t.dc, g.liquide_points);
  if (dessus_ferme(o)) ligne(t.dc, g.fermeture);
}

void dessine_cuve_tournee(trace_type& t, const objet_ima_dyn& o) {
  const int w = t.cadre.w, h = t.cadre.h;
  const int aw = std::abs(w), ah = std::abs(h);
  // A tank drawn from B to A is the same vessel mirrored within the same
  // corners: the margin pixel of the bitmap then lies on the other side.
  const int x0 = std::min(o.xa(), o.xb()) - (w < 0 ? 0 : 1), y0 = std::min(o.ya(), o.yb()) - (h < 0 ? 0 : 1);
  // Variable 2 goes through reel_vers_entier before becoming a float, so the turn is always a
  // whole number.
  const float angle = static_cast<float>(reel_vers_entier(valeur_reelle(o.variable(2))));
  // The whole bitmap, or for a tank larger than that only the part that can
  // reach the page once turned.
  partie_bitmap p{0, 0, int64_t{aw} + 2, int64_t{ah} + 2};
  // The part shrinks only past 4096 on a side, for example a 5000-pixel tank whose 5002-pixel
  // bitmap is too wide. QRect's right() and bottom() are inclusive, hence the +1 to get exclusive
  // edges.
  if (p.largeur > cote_max_bitmap || p.hauteur > cote_max_bitmap) {
    const QRect clip = t.dc.clip_box();
    p = partie_visible(int64_t{aw} + 2, int64_t{ah} + 2, x0, y0, o.centre_x(), o.centre_y(), -angle,
                       {clip.left(), clip.top(), int64_t{clip.right()} + 1, int64_t{clip.bottom()} + 1});
  }
  // The 64-bit product keeps the area test from overflowing. An empty part, or one still larger
  // than 4096 squared, draws no vessel; only the edit marker below is drawn.
  if (!p.vide() && p.largeur * p.hauteur <= int64_t{cote_max_bitmap} * cote_max_bitmap) {
    QImage bitmap(int(p.largeur), int(p.hauteur), QImage::Format_RGB32);
    // The page colour fills the bitmap's corners outside the vessel, so the rectangle does not
    // show once it is turned.
    bitmap.fill(platform::to_qcolor(t.page.etat.couleur_page));
    {
      // The inner block ends this Dc before the bitmap is mirrored and drawn.
      Dc m(bitmap);
      // The part's corner in the vessel's own (unmirrored) drawing.
      m.set_window_org(int(w < 0 ? int64_t{aw} + 2 - p.x - p.largeur : p.x),
                       int(h < 0 ? int64_t{ah} + 2 - p.y - p.hauteur : p.y));
      m.select_pen(t.cadre.stylo);
      m.select_brush(t.cadre.brosse);
      m.set_bk_color(t.dc.bk_color());
      // Variables 0, 1 and 4 and the three values give the volume, the shape angle, the full
      // volume and the vessel's dimensions.
      termes_cuve_inclinee e;
      e.volume = valeur_reelle(o.variable(0));
      e.angle_forme = reel_vers_entier(valeur_reelle(o.variable(1)));
      e.volume_max = valeur_reelle(o.variable(4));
      e.v1 = o.valeur_1();
      e.v2 = o.valeur_2();
      e.v3 = o.valeur_3();
      const trace_cuve g = geometrie_cuve_tournee(aw, ah, e);
      polyligne(m, g.contour);
      if (g.liquide) polygone(m, g.liquide_points);
      if (dessus_ferme(o)) ligne(m, g.fermeture);
    }
    // Mirroring comes after drawing, so the geometry is always computed in the unmirrored frame.
    if (w < 0 || h < 0) bitmap = bitmap.mirrored(w < 0, h < 0);
    // The part is placed at its own offset in the corners and turned by -angle about the object's
    // centre.
    t.page.graphique.draw_bitmap(&bitmap, int(x0 + p.x), int(y0 + p.y), o.centre_x(), o.centre_y(), int(p.largeur),
                                 int(p.hauteur), -angle);
  }
  // In edit mode, a circle of radius 3 marks the pivot.
  if (projet().etat == etat_run::edition) {
    t.stylo_objet();
    t.pinceau_objet();
    t.dc.ellipse(o.centre_x() - 3, o.centre_y() - 3, o.centre_x() + 3, o.centre_y() + 3);
  }
}

// The track in colour 4, then the bar with the object brush.
void dessine_barre(trace_type& t, const objet_ima_dyn& o) {
  // Colour index 3 fills the whole rectangle as the track before the bar is drawn over it.
  t.plein(o.couleur(3));
  t.dc.set_bk_color(o.couleur(3));
  rectangle(t.dc, rect_normalise(o.xa(), o.ya(), o.xb(), o.yb(), 0, 0));
  t.pinceau_objet();
  t.stylo_objet();
  rectangle(t.dc, barre_mobile(o.type_objet(), coins_de(o), reel_vers_entier(o.valeur_1())));
}

void dessine_wagon(trace_type& t, const objet_ima_dyn& o) {
  const wagon g = geometrie_wagon(coins_de(o), reel_vers_entier(o.valeur_1()));
  polyligne(t.dc, g.caisse);
  t.dc.set_pixel(o.xa(), o.ya(), o.couleur_trait());
  if (g.charge) rectangle(t.dc, *g.charge);
  if (g.roues) {
    // The wheels use a hollow brush, so only their outlines are drawn over the body.
    t.dc.select_brush(platform::Brush::make_hollow());
    for (const rectangle_entier& r : *g.roues) ellipse(t.dc, r);
  }
}

void dessine_voiture(trace_type& t, const objet_ima_dyn& o) {
  const voiture g = geometrie_voiture(coins_de(o));
  polygone(t.dc, g.caisse);
  if (g.roues) {
    // The wheels are filled with the page colour, so they hide the body behind them.
    t.plein(t.page.etat.couleur_page);
    for (const rectangle_entier& r : *g.roues) ellipse(t.dc, r);
  }
}

}  // namespace

// Types that are not listed draw nothing.
void dessine_cuve_mobile(rendu_page& page, platform::Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  trace_type t{page, dc, cadre};
  switch (o.type_objet()) {
    case OBJ_TANK_H_T1: case OBJ_TANK_H_T2: case OBJ_TANK_H_T3: case OBJ_TANK_V_T1: case OBJ_TANK_V_T2: case OBJ_TANK_V_T3: dessine_cuve(t, o); break;
    case OBJ_TANK_TETA: dessine_cuve_tournee(t, o); break;
    case OBJ_MOBILE_RX:
    case OBJ_MOBILE_RY: dessine_barre(t, o); break;
    case OBJ_MOBILE_CHAR: dessine_wagon(t, o); break;
    case OBJ_MOBILE_TTB:
    case OBJ_MOBILE_TLR: polygone(dc, triangle_mobile(o.type_objet(), coins_de(o))); break;
    // The circle mobile uses the corners directly, with no geometry call.
    case OBJ_MOBILE_C: dc.ellipse(o.xa(), o.ya(), o.xb(), o.yb()); break;
    case OBJ_MOBILE_CAR: dessine_voiture(t, o); break;
    default: break;
  }
}

void enregistre_dessin_cuves_mobiles() {
  enregistre_dessin(600, 606, dessine_cuve_mobile);
  enregistre_dessin(900, 906, dessine_cuve_mobile);
}
