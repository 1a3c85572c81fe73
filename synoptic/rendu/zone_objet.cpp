/*
 * Computes the back-buffer rectangle a working copy of a synoptic object covers, and writes it
 * into the copy's four zone words. zone_objet first shifts the copy's stored corners by the page's
 * scroll offset. It then picks a rectangle by object type: rotated types take the box of their
 * corners turned by tourne_point, actuators pull one side in by their position, curves widen by a
 * bulge, Bézier lines take the hull of their control points, conveyors stretch by a length and
 * OBJ3D copies take their snapshot's size. The returned code tells callers whether the zone is
 * plain, curved or rotated.
 */
#include "synoptic/rendu/zone_objet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shared/fiche_3d.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/lecture_operande.h"
#include "enregistrements/types_objets.h"

namespace {

// Orders the corners so that left <= right and top <= bottom, then widens every side by n: (10,
// 20, 4, 8) with n = 2 gives {2, 6, 12, 22}.
rect_zone normalise(int32_t xa, int32_t ya, int32_t xb, int32_t yb, int32_t n) {
  return {std::min(xa, xb) - n, std::min(ya, yb) - n, std::max(xa, xb) + n, std::max(ya, yb) + n};
}

}  // namespace

// Zone words 0..3 hold left, top, right and bottom, and zone_vers writes them back in the same
// order.
rect_zone zone_de(const objet_ima_dyn& c) { return {c.zone(0), c.zone(1), c.zone(2), c.zone(3)}; }
void zone_vers(objet_ima_dyn& c, const rect_zone& z) {
  c.zone(0, z.gauche);
  c.zone(1, z.haut);
  c.zone(2, z.droite);
  c.zone(3, z.bas);
}

bool tourne_point(const contexte_rendu& contexte, int32_t& x, int32_t& y, int32_t cx, int32_t cy, float angle) {
  if (!contexte.gdip_pret) return false;
  // The constant is pi / 180. With angle 90 and (x, y) = (cx + 10, cy), dx = 10 and dy = 0, so the
  // point becomes (cx, cy - 10): the point moves up the screen.
  const double a = static_cast<double>(angle) * 0.017453292519943295;
  const double dx = x - cx, dy = y - cy;
  x = reel_vers_entier(cx + dx * std::cos(a) + dy * std::sin(a));
  y = reel_vers_entier(cy - dx * std::sin(a) + dy * std::cos(a));
  return true;
}

// Returns the raw code, so 0 or 9 give the centre and are still told apart by the caller.
// Midpoints truncate: xa = 3 and xb = 6 give x = 4.
int point_reference(const objet_ima_dyn& c, int32_t& x, int32_t& y) {
  const int code = reel_vers_entier(c.valeur_1());
  const int32_t mx = (c.xa() + c.xb()) / 2, my = (c.ya() + c.yb()) / 2;
  switch (code) {
    case 1: x = c.xa(); y = c.ya(); break;
    case 2: x = mx; y = c.ya(); break;
    case 3: x = c.xb(); y = c.ya(); break;
    case 4: x = c.xb(); y = my; break;
    case 5: x = c.xb(); y = c.yb(); break;
    case 6: x = mx; y = c.yb(); break;
    case 7: x = c.xa(); y = c.yb(); break;
    case 8: x = c.xa(); y = my; break;
    default: x = mx; y = my; break;
  }
  return code;
}

int zone_objet(const contexte_rendu& ctx, objet_ima_dyn& c, rect_zone& r) {
  // The copy's own corners are changed, so each call subtracts the scroll offset again; the copy
  // must be freshly refreshed before each call.
  c.xa(c.xa() - ctx.defilement_x);
  c.xb(c.xb() - ctx.defilement_x);
  c.ya(c.ya() - ctx.defilement_y);
  c.yb(c.yb() - ctx.defilement_y);
  int code = zone_defaut;
  const int32_t xa = c.xa(), ya = c.ya(), xb = c.xb(), yb = c.yb();
  const int32_t ep = c.epaisseur();
  switch (c.type_objet()) {
    case OBJ_TANK_TETA:
    case OBJ_OBJ2D:
    case OBJ_IMAGE:
    case OBJ_TABLE_TETA: {
      float angle = 0;
      switch (c.type_objet()) {
        // The tank and the table take their angle from a variable's current value, OBJ2D from
        // valeur_1 and the picture from valeur_2.
        case OBJ_TANK_TETA: angle = static_cast<float>(valeur_courante(c.variable(2))); break;
        case OBJ_TABLE_TETA: angle = static_cast<float>(valeur_courante(c.variable(3))); break;
        case OBJ_OBJ2D: angle = c.valeur_1(); break;
        default: angle = c.valeur_2(); break;
      }
      int32_t px[4] = {xa, xb, xb, xa}, py[4] = {ya, ya, yb, yb};
      // The corners are turned about the copy's stored centre. While the graphics layer is down,
      // tourne_point leaves them unturned, and the zone is the plain rectangle widened by 2.
      for (int k = 0; k < 4; ++k) tourne_point(ctx, px[k], py[k], c.centre_x(), c.centre_y(), angle);
      r = {*std::min_element(px, px + 4) - 2, *std::min_element(py, py + 4) - 2,
           *std::max_element(px, px + 4) + 2, *std::max_element(py, py + 4) + 2};
      code = zone_tournee;
      break;
    }
    case OBJ_ACTUATOR_TB:
      r = normalise(xa, ya, xb, yb, ep + 2);
      if (ctx.etat != etat_run::edition) {
        const int32_t p = std::abs(reel_vers_entier(c.valeur_1()));
        // Outside edition the zone shrinks to the actuator's travel, with p read as a position.
        // For ya = 0, yb = 100 and p = 0, the top is (100 * -100) / 200 + 100 - 2 = 48. With p =
        // 100 the top is -2, the full height.
        if (yb > ya) r.haut = (p + 100) * (ya - yb) / 200 + yb - 2;
        else r.bas = (p + 100) * (ya - yb) / 200 + ya + 1;
      }
      break;
    case OBJ_ACTUATOR_LR:
      r = normalise(xa, ya, xb, yb, ep + 1);
      if (ctx.etat != etat_run::edition) {
        const int32_t p = std::abs(reel_vers_entier(c.valeur_1()));
        // For xa = 100, xb = 0 and p = 0, the right side is 100 * 100 / 200 + 0 + 1 = 51. With p =
        // 100 it is 101.
        if (xa > xb) r.droite = (p + 100) * (xa - xb) / 200 + xb + 1;
        else r.gauche = (p + 100) * (xa - xb) / 200 + xb - 2;
      }
      break;
    case OBJ_LINE_CNEG:
    case OBJ_LINE_CPOS:
    case OBJ_LINK_CURVE:
    case OBJ_HINGE: {
      r = normalise(xa, ya, xb, yb, ep + 1);
      // The bulge is two fifths of the half-spans added together. For |dx| = 100 and |dy| = 50 it
      // is (50 + 25) * 2 / 5 = 30 on every side, added to the ep + 1 margin.
      const int32_t g = ((std::abs(xa - xb) / 2 + std::abs(ya - yb) / 2) * 2) / 5;
      r = {r.gauche - g, r.haut - g, r.droite + g, r.bas + g};
      code = zone_courbe;
      break;
    }
    case OBJ_LINE_BEZIER: {
      int32_t v[4];
      for (int k = 0; k < 4; ++k) v[k] = valeur_courante(c.variable(k));
      // The control points are offsets read from variables 0..3: the first is A + (v0, v1) and the
      // second is B + (v2, v3).
      int32_t px[4] = {xa, xa + v[0], xb + v[2], xb}, py[4] = {ya, ya + v[1], yb + v[3], yb};
      rect_zone b{*std::min_element(px, px + 4), *std::min_element(py, py + 4), *std::max_element(px, px + 4),
                  *std::max_element(py, py + 4)};
      // A hull with no width or no height falls back to the ordered corner rectangle before the
      // margin is added.
      if (b.gauche == b.droite || b.haut == b.bas) b = normalise(xa, ya, xb, yb, 0);
      r = {b.gauche - ep - 1, b.haut - ep - 1, b.droite + ep + 1, b.bas + ep + 1};
      break;
    }
    case OBJ_CONVEYOR_XY:
    case OBJ_CONVEYOR_TETA: {
      const int32_t t = reel_vers_entier(c.valeur_2());
      const int32_t n = c.type_objet() == OBJ_CONVEYOR_XY ? ep + 1 : 5 * ep + 1;
      // The length t shifts both axes: the box runs from min(xa, xb - t) to max(xa + t, xb). A
      // tilted conveyor gets a wider margin: with ep = 2 it is 11 against 3.
      r = {std::min(xa, xb - t) - n, std::min(ya, yb - t) - n, std::max(xa + t, xb) + n, std::max(ya + t, yb) + n};
      break;
    }
    case objet_graphique::type_obj3d: {
      const int s = c.police();
      // police holds the 3D slot index. Only when the slot block exists and the index is in range
      // does B follow the snapshot's width and height; otherwise the corners stay as they are.
      if (ctx.slots_3d && ctx.slots_3d->bloc && s >= 0 && s < fiche_3d::nombre) {
        fiche_3d f = fiche_3d::dans(ctx.slots_3d->bloc, s);
        c.xb(xa + f.largeur());
        c.yb(ya + f.hauteur());
      }
      // The margin is a flat 3, and the corners are read again because B may have just moved.
      r = normalise(c.xa(), c.ya(), c.xb(), c.yb(), 3);
      break;
    }
    default: r = normalise(xa, ya, xb, yb, ep + 1); break;
  }
  // Every type ends here, so the copy's zone words always match the rectangle returned through r.
  zone_vers(c, r);
  return code;
}
