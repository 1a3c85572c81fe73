/*
 * Lays out the mobile objects from two signed corners: the level bar of MOBILE_RX or MOBILE_RY,
 * the wagon with its load and wheels, the car body with its wheels, and the pointer triangle.
 * Levels are percentages scaled in 64 bits and clipped with borne_trace. Sign factors from sgn
 * keep each drawing mirrored along with its corners.
 */
#include "synoptic/dessin/geometrie_mobiles.h"

#include <cstdlib>

#include "synoptic/dessin/coordonnees_trace.h"
#include "enregistrements/types_objets.h"

namespace {

int32_t sgn(int64_t v) { return (v > 0) - (v < 0); }

}  // namespace

rectangle_entier barre_mobile(int type, const coins_objet& c, int32_t niveau) {
  if (type == OBJ_MOBILE_RX) {
    // For example, w = 200 and level 25 give d = 50, a bar from xa to xa+50. Level -25 gives d =
    // -50, whose sign differs from w, so the bar runs from xb to xb-50. Level 0 also differs in
    // sign and gives a zero-width bar at xb.
    const int32_t d = borne_trace(int64_t{c.w()} * niveau / 100);
    if (sgn(c.w()) != sgn(d)) return {c.xb, c.ya, c.xb + d, c.yb};
    return {c.xa, c.ya, c.xa + d, c.yb};
  }
  // The vertical bar rises from yb, or falls from ya when the signs differ.
  const int32_t d = borne_trace(int64_t{c.h()} * niveau / 100);
  if (sgn(c.h()) != sgn(d)) return {c.xa, c.ya, c.xb, c.ya - d};
  return {c.xa, c.yb, c.xb, c.yb - d};
}

wagon geometrie_wagon(const coins_objet& c, int32_t niveau) {
  wagon g;
  const int32_t sw = sgn(c.w()), sh = sgn(c.h());
  // r, a fifth of the width, is the wheel size. The body's floor yb sits r above the bottom edge,
  // in the direction of h.
  const int32_t r = std::abs(c.w()) / 5, ah = std::abs(c.h());
  const int32_t yb = c.ya + (ah - r) * sh;
  g.caisse = {{{c.xb, c.ya}, {c.xb, yb}, {c.xa, yb}, {c.xa, c.ya}}};
  // The load fills the given percentage of the body's depth, drawn upward from the floor. The
  // added sw and sh reach one pixel past the right edge and below the floor.
  const int32_t charge = borne_trace(int64_t{ah - r} * niveau / 100);
  if (charge > 0) g.charge = rectangle_entier{c.xa, yb - sh * charge, c.xb + sw, yb + sh};
  // Wheels are drawn only when the wheel size is below the height; each is r wide and set one
  // wheel-width in from its end.
  if (r < ah) {
    const int32_t rr = r * sw;
    g.roues = std::array<rectangle_entier, 2>{{{c.xa + rr, yb, c.xa + 2 * rr, c.yb},
                                               {c.xb - 2 * rr, yb, c.xb - rr, c.yb}}};
  }
  return g;
}

voiture geometrie_voiture(const coins_objet& c) {
  voiture g;
  const int32_t sw = sgn(c.w()), sh = sgn(c.h());
  const int32_t r = std::abs(c.w()) / 5;
  // k is half a wheel measured along h and j half a wheel across; ym is the waist line. For
  // example, w = 100 and h = 60 give r = 20, k = j = 10 and ym = ya+25.
  const int32_t k = (sh * r) / 2, ym = c.ya + (c.h() - k) / 2;
  const int32_t j = (sw * r) / 2;
  g.caisse = {{{c.xa, c.yb - k},
               {c.xb, c.yb - k},
               {c.xb - j, ym},
               {c.xb - 3 * j, ym},
               {c.xa + 5 * j, c.ya},
               {c.xa + 2 * j, c.ya},
               {c.xa + j, ym},
               {c.xa, ym}}};
  if (r < std::abs(c.h())) {
    const int32_t y0 = c.yb - r * sh, rr = r * sw;
    g.roues = std::array<rectangle_entier, 2>{{{c.xa + rr, y0, c.xa + 2 * rr, c.yb},
                                               {c.xb - 2 * rr, y0, c.xb - rr, c.yb}}};
  }
  return g;
}

std::array<point_entier, 3> triangle_mobile(int type, const coins_objet& c) {
  // The upward triangle's apex sits over the middle of the top edge, and the rightward one's at
  // mid-height on xb.
  if (type == OBJ_MOBILE_TTB) return {{{c.xa + c.w() / 2, c.ya}, {c.xa, c.yb}, {c.xb, c.yb}}};
  return {{{c.xa, c.ya}, {c.xb, c.ya + c.h() / 2}, {c.xa, c.yb}}};
}
