/*
 * Computes the outlines of the process equipment from the two stored corners: valve bodies and
 * heads, three-way ports with their colours, pump parts, motor parts with their fin range,
 * actuator chambers with the piston, and the surface's area and its text. Sizes come from the
 * signed w and h, so swapping corners mirrors the drawing. Where a product could pass 32 bits, the
 * arithmetic runs in 64 bits and goes through borne_objet. The type passed in picks the
 * orientation.
 */
#include "synoptic/dessin/geometrie_vannes.h"


#include "shell/variables/conversion_reel.h"
#include "synoptic/rendu/formats_valeur.h"
#include "enregistrements/types_objets.h"

namespace {

int32_t sgn(int64_t v) { return (v > 0) - (v < 0); }

// |u| with the sign of `signe` (-|u| when signe < 0).
int32_t avec_signe(int32_t u, int32_t signe) {
  const int32_t a = u < 0 ? -u : u;
  return signe < 0 ? -a : a;
}

}  // namespace

std::array<point_entier, 4> corps_vanne(int type, const coins_objet& c) {
  // Both orientations use the same four corners; horizontal valves list the A–B diagonal first,
  // vertical ones the other diagonal.
  if (type == OBJ_VALVE_H_T1 || type == OBJ_VALVE_H_T2) return {{{c.xa, c.ya}, {c.xb, c.yb}, {c.xb, c.ya}, {c.xa, c.yb}}};
  return {{{c.xb, c.ya}, {c.xa, c.yb}, {c.xb, c.yb}, {c.xa, c.ya}}};
}

tete_vanne geometrie_tete_vanne(int type, const coins_objet& c) {
  const int32_t w = c.w(), h = c.h();
  tete_vanne t;
  if (type == OBJ_VALVE_H_T2) {
    // The head box spans the middle third in x and the upper half in y. The chord sits at quarter
    // height and the stem drops from there to the centre.
    t.boite = {c.xa + w / 3, c.ya, c.xb - w / 3, c.ya + h / 2};
    t.debut = {c.xb - w / 3, c.ya + h / 4};
    t.fin = {c.xa + w / 3, c.ya + h / 4};
    t.tige = {{c.xa + w / 2, c.ya + h / 4}, {c.xa + w / 2, c.ya + h / 2}};
  } else {
    t.boite = {c.xb, c.ya + h / 3, c.xa + w / 2, c.yb - h / 3};
    t.debut = {c.xb - w / 4, c.yb - h / 3};
    t.fin = {c.xb - w / 4, c.ya + h / 3};
    t.tige = {{c.xa + w / 2, c.ya + h / 2}, {c.xb - w / 4, c.ya + h / 2}};
  }
  // The same half of the ellipse in every orientation.
  if (sgn(w) != sgn(h)) echange_points(t.debut, t.fin);
  return t;
}

int position_3v(float valeur_2) {
  // Kept in 0..4 whatever the value: it picks one of five colours.
  const int32_t n = reel_vers_entier(valeur_2) % 5;
  // C++ % keeps the dividend's sign, so -7 % 5 is -2, shifted here to 3.
  return n < 0 ? n + 5 : n;
}

std::array<triangle_couleur, 4> triangles_3v(int type, const coins_objet& c, int s) {
  const int32_t xa = c.xa, ya = c.ya, xb = c.xb, yb = c.yb;
  if (type == OBJ_VALVE_H_3V) {
    // t is a third of the height, u a sixth of the width, and d is |u| with the sign of h, so the
    // inset always moves toward the object's inside in y whatever the corner order.
    const int32_t t = c.h() / 3, u = c.w() / 6, d = avec_signe(u, c.h()), xm = (xa + xb) / 2;
    // Outer port colour 5, inset fill 0, and the other two s + 1 and 5 - s. For s from position_3v
    // these stay within 1..5: s = 0 gives 1 and 5, s = 4 gives 5 and 1.
    return {{{{{{xa, ya + t}, {xm, yb - t}, {xa, yb}}}, 5},
             {{{{xa, ya + t + d}, {xm - 2 * u, yb - t}, {xa, yb - d}}}, 0},
             {{{{xb, ya + t}, {xm, yb - t}, {xb, yb}}}, s + 1},
             {{{{xa + u, ya + d}, {xm, yb - t}, {xb - u, ya + d}}}, 5 - s}}};
  }
  // The vertical valve is the same figure with x and y swapped; d takes the sign of w.
  const int32_t t = c.w() / 3, u = c.h() / 6, d = avec_signe(u, c.w()), ym = (ya + yb) / 2;
  return {{{{{{xb - t, ya}, {xa + t, ym}, {xa, ya}}}, 5},
           {{{{xb - t - d, ya}, {xa + t, ym - 2 * u}, {xa + d, ya}}}, 0},
           {{{{xb - t, yb}, {xa + t, ym}, {xa, yb}}}, s + 1},
           {{{{xb - d, ya + u}, {xa + t, ym}, {xb - d, yb - u}}}, 5 - s}}};
}

pompe_t1 geometrie_pompe_t1(const coins_objet& c) {
  const int32_t w = c.w(), h = c.h();
  // The base is the bottom sixth and the eye is the inner half, inset a quarter on each side.
  return {{c.xa, c.yb - h / 6, c.xb, c.yb}, {c.xa + w / 4, c.ya + h / 4, c.xb - w / 4, c.yb - h / 4}};
}

std::array<point_entier, 3> fleche_pompe(int type, const coins_objet& c) {
  const int32_t w = c.w(), h = c.h();
  // For TB the apex is at the top middle and the base lies at half height, w/2 wide. For the other
  // type the apex is at the left middle.
  if (type == OBJ_PUMP_TB) return {{{c.xa + w / 2, c.ya}, {c.xa + w / 2 - w / 4, c.ya + h / 2}, {c.xa + w / 2 + w / 4, c.ya + h / 2}}};
  return {{{c.xa, c.ya + h / 2}, {c.xa + w / 2, c.ya + h / 2 - h / 4}, {c.xa + w / 2, c.ya + h / 2 + h / 4}}};
}

pompe_centrifuge geometrie_pompe_centrifuge(const coins_objet& c) {
  const int32_t h = c.h();
  // p and q are 9/10 of the width and height, computed in 64 bits and then bounded. The outlet
  // runs from the body's middle to xb across the top quarter.
  const int32_t p = borne_objet(int64_t(c.w()) * 9 / 10), q = borne_objet(int64_t(h) * 9 / 10);
  pompe_centrifuge r;
  r.sortie = {c.xa + p / 2, c.ya, c.xb, c.ya + h / 4};
  r.pied = {{{c.xa, c.yb}, {c.xa + p / 2, c.ya + h / 4}, {c.xa + p, c.yb}}};
  r.corps = {c.xa, c.ya, c.xa + p, c.ya + q};
  return r;
}

// A pipe stretched far beyond the page both ways got a radius of the wrong sign and size.
int32_t rayon_tuyau(const coins_objet& c) { return borne_objet((int64_t(c.w()) + c.h()) / 10); }

moteur_couche geometrie_moteur(int type, const coins_objet& c) {
  // Everything is widened to 64 bits so sums such as xb - 5d/4 + d cannot overflow before
  // borne_objet bounds them.
  const int64_t w = c.w(), h = c.h(), xa = c.xa, ya = c.ya, xb = c.xb, yb = c.yb;
  const auto b = borne_objet;
  moteur_couche m;
  if (type == OBJ_MOTOR_LR) {
    // d is the cap size, h with w's sign, and s the direction for the 3-pixel fin inset. Example w
    // = 200, h = 40: caps at xa..xa+40 and xb-50..xb-10, body xa+20..xb-30, fins from x = xa+23 to
    // xb-33, every 6 pixels from ya+2 while below yb.
    const int64_t d = sgn(w) * h, s = sgn(d);
    m.calotte_1 = {c.xa, c.ya, b(xa + d), b(ya + h)};
    m.arbre = {b(xb - d / 2), b(ya + h / 3), c.xb, b(yb - h / 3)};
    m.calotte_2 = {b(xb - (5 * d) / 4), c.ya, b(xb - (5 * d) / 4 + d), b(ya + h)};
    m.corps = {b(xa + d / 2), c.ya, b(xb - (3 * d) / 4), c.yb};
    m.debut = b(ya + 2);
    m.fin = c.yb;
    m.bord_1 = b(xa + d / 2 + 3 * s);
    m.bord_2 = b(xb - (3 * d) / 4 - 3 * s);
  } else {
    // The same layout with the axes swapped: d is w with h's sign.
    const int64_t d = sgn(h) * w, s = sgn(d);
    m.calotte_1 = {c.xa, c.ya, b(xa + w), b(ya + d)};
    m.arbre = {b(xa + w / 3), b(yb - d / 2), b(xb - w / 3), c.yb};
    m.calotte_2 = {c.xa, b(yb - (5 * d) / 4), b(xa + w), b(yb - (5 * d) / 4 + d)};
    m.corps = {c.xa, b(ya + d / 2), c.xb, b(yb - (3 * d) / 4)};
    m.debut = b(xa + 2);
    m.fin = c.xb;
    m.bord_1 = b(ya + d / 2 + 3 * s);
    m.bord_2 = b(yb - (3 * d) / 4 - 3 * s);
  }
  return m;
}

verin geometrie_verin(int type, const coins_objet& c, int32_t L) {
  // Only the magnitude of L sets the stroke; its sign only changes the colours.
  const int64_t course = L < 0 ? -int64_t(L) : int64_t(L);
  verin v;
  // L >= 1 colours the outgoing chamber with animation colour 1; L < 1 colours the return chamber
  // with 2. L = 0 therefore gives 0 and 2.
  v.couleur_sortie = L >= 1 ? 1 : 0;
  v.couleur_rentree = L < 1 ? 2 : 0;
  if (type == OBJ_ACTUATOR_TB) {
    const int32_t g = c.h() / 2, s = sgn(c.h());
    // A stroke far outside 0..100 would overflow the product: 64 bits, then bounded.
    const int32_t y = borne_objet(int64_t(c.yb) - s - (int64_t(g - 2 * s) * course) / 100);
    const int32_t xc = c.xa + c.w() / 2;
    v.piston = y;
    v.chambre_sortie = {c.xa, y, c.xb, c.yb};
    v.chambre_rentree = {c.xa, c.ya + g, c.xb, y};
    // The rod rises g from the piston and ends in a 4-pixel crossbar.
    v.tige = {{{xc, y}, {xc, y - g}, {xc - 2, y - g}, {xc + 2, y - g}}};
  } else {
    const int32_t g = c.w() / 2, s = sgn(c.w());
    // The same stroke rule along x, with g and s taken from the width.
    const int32_t x = borne_objet(int64_t(c.xb) - s - (int64_t(g - 2 * s) * course) / 100);
    const int32_t yc = c.ya + c.h() / 2;
    v.piston = x;
    v.chambre_sortie = {c.xb, c.yb, x, c.ya};
    v.chambre_rentree = {x, c.yb, c.xa + g, c.ya};
    v.tige = {{{x, yc}, {x - g, yc}, {x - g, yc - 2}, {x - g, yc + 2}}};
  }
  return v;
}

double aire_surface(const coins_objet& c, int epaisseur, double v) {
  // Example w = 50, h = 30, pen 2, v = 0.5: 48 * 0.25 * 28 = 336.
  return (double(c.w()) - epaisseur) * v * v * (double(c.h()) - epaisseur);
}

std::string texte_aire(std::string_view format, float base, double aire) {
  // A NaN area prints as the real format shows it; its rounded form is 0.
  if (reel_vers_entier(base) != 0) return applique_format_entier(format, arrondi_affichage(aire));
  // A base of 0 after truncation (so 0.9 as well) formats the real area.
  return applique_format(format, aire);
}
