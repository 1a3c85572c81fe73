/*
 * Computes the drawing coordinates of the turning objects: the side-view bars, the dial pointer,
 * and the conveyor with its rollers, belt, cleats and product. Every function reads the stored
 * corners as signed, so a mirrored object mirrors its shape, and turns reals into pixels through
 * tronque_trace. produit_convoyeur reuses the centres and belt normal that geometrie_convoyeur
 * returned, so the conveyor geometry must be computed first.
 */
#include "synoptic/dessin/geometrie_rotations.h"

#include <cmath>

#include "synoptic/dessin/coordonnees_trace.h"
#include "enregistrements/types_objets.h"

namespace {

// degre turns degrees into radians; pi supplies the quarter turn added to the belt direction.
constexpr double degre = 0.017453292519943295, pi = 3.141592653589793;

point_entier plus(point_entier a, point_entier b) { return {a.x + b.x, a.y + b.y}; }
point_entier moins(point_entier a, point_entier b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

barre_tournante geometrie_barre_tournante(int type, const coins_objet& c, double angle) {
  const int64_t w = c.w(), h = c.h();
  // Horizontal reach of each bar end: cos(angle) times half the width. With w = 100 and angle 60,
  // 0.5 * 50 gives 25 pixels; at 90 degrees both ends collapse onto the stem.
  const int32_t x = tronque_trace(std::cos(angle * degre) * static_cast<double>(w / 2));
  const point_entier T{borne_objet(c.xa + w / 2), c.ya};
  const bool t1 = type == OBJ_ROTATE_T1;
  // ROTATE_T1 has a full-height stem and both ends reaching h/2. The other type has a stem of
  // 2h/3, the left end reaching h and the right end h/3. For h = 90 that gives L = 60, a = 90, b =
  // 30.
  const int64_t L = t1 ? h : h * 2 / 3, a = t1 ? h / 2 : h, b = t1 ? h / 2 : h / 3;
  const int32_t yL = borne_objet(T.y + L), ya = borne_objet(T.y + a), yb = borne_objet(T.y + b);
  // Each end is a vertical segment at the stem's foot ±x, from yL to ya on the left and to yb on
  // the right.
  return {{{T, {T.x, yL}, {T.x - x, yL}, {T.x - x, ya}}}, {{{T.x, yL}, {T.x + x, yL}, {T.x + x, yb}}}};
}

trait aiguille_cadran(const coins_objet& c, double angle) {
  const int32_t w = c.w(), h = c.h();
  const double t = angle * degre;
  const point_entier C{c.xa + w / 2, c.ya + h / 2};
  // The tip lies on the ellipse inscribed in the object. The sine is negated because screen y
  // grows downwards, so angle 90 with w = h = 100 puts the tip 50 pixels straight above the
  // centre.
  return {C, plus(C, {tronque_trace(std::cos(t) * w * 0.5), tronque_trace(-std::sin(t) * h * 0.5)})};
}

std::optional<convoyeur> geometrie_convoyeur(int type, const coins_objet& c, double angle, double diametre) {
  // fmod keeps the sign of the angle, so -30 stays -30 and 390 becomes 30.
  const double td = std::fmod(angle, 360.0), d = diametre;
  convoyeur v;
  v.D = tronque_trace(d);
  // A roller diameter under 4 pixels yields no conveyor at all.
  if (!(v.D >= 4)) return std::nullopt;
  const int32_t D = v.D, w = c.w(), h = c.h();
  const double t = td * degre;
  v.rayon = {tronque_trace(std::cos(t) * d * 0.5), tronque_trace(-std::sin(t) * d * 0.5)};
  if (type == OBJ_CONVEYOR_XY) {
    // For an odd D the XY conveyor's second centre sits one pixel higher than the other type's:
    // with D = 5 it is at yb - 3 instead of yb - 2.
    v.c1 = {c.xa + D / 2, c.ya + D / 2};
    v.c2 = {c.xb - D / 2, c.yb - (D + 1) / 2};
  } else {
    v.c1 = {c.xa + D / 2, c.ya + D / 2};
    v.c2 = {c.xb - D / 2, c.yb - D / 2};
  }
  // The centres lie about (w - D, h - D) apart, so atan2 gives the belt direction with y flipped.
  // The added quarter turn makes the normal perpendicular to it, and its length d/2 makes the belt
  // lines tangent to both rollers.
  const double psi = std::atan2(-static_cast<double>(int64_t{h} - D), static_cast<double>(int64_t{w} - D)) + pi / 2;
  v.normale = {tronque_trace(std::cos(psi) * d * 0.5), tronque_trace(-std::sin(psi) * d * 0.5)};
  v.bande = {{{plus(v.c1, v.normale), plus(v.c2, v.normale)}, {moins(v.c1, v.normale), moins(v.c2, v.normale)}}};
  // The cleats travel along the belt with the rollers' angle.
  const double k = td >= 0 ? (360.0 - td) * (1.0 / 360.0) : -td * (1.0 / 360.0);
  const point_entier e = moins(v.c2, v.c1);
  // k is the fraction of the travel: for td >= 0 it is (360 - td)/360, for td < 0 it is -td/360.
  // Thus 90 gives 0.75 and -90 gives 0.25. s moves the first cleat that fraction of half the
  // centre line.
  const point_entier s{tronque_trace(e.x * k * 0.5), tronque_trace(e.y * k * 0.5)};
  const point_entier moitie{e.x / 2, e.y / 2};
  const trait premier{plus(plus(v.c1, v.normale), s), plus(moins(v.c1, v.normale), s)};
  // The second cleat is the first moved by half the centre line, so the two always stay half the
  // belt apart.
  v.taquets = {{premier, {plus(premier.a, moitie), plus(premier.b, moitie)}}};
  return v;
}

trait produit_convoyeur(const convoyeur& v, int32_t epaisseur, double p1, double p2) {
  // The product line lies g normals out from the centre line. Pen width 5 gives g = 2.1. p1 and p2
  // are percentages along it: p1 = 25 starts a quarter of the way from the first roller.
  const double g = epaisseur * 0.2 + 1.1;
  const point_entier N{tronque_trace(v.normale.x * g), tronque_trace(v.normale.y * g)};
  const point_entier o1 = plus(v.c1, N), o2 = plus(v.c2, N);
  const point_entier E = moins(o2, o1);
  return {plus(o1, {tronque_trace(E.x * p1 * 0.01), tronque_trace(E.y * p1 * 0.01)}),
          plus(o1, {tronque_trace(E.x * p2 * 0.01), tronque_trace(E.y * p2 * 0.01)})};
}
