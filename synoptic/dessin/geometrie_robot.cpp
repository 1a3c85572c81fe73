/*
 * Builds the drawing of a two-segment robot arm and the element list of a distributor symbol from
 * two corners. geometrie_robot places the shoulder m/2 in from the top-left corner, and the elbow
 * and tool m/4 further along each angle. From those three points it derives the column, base, arm
 * outlines and joint discs. symbole_distributeur fills its array with items made by rect, ligne
 * and poly, each tagged with its kind and point count.
 */
#include "synoptic/dessin/geometrie_robot.h"

#include <algorithm>
#include <cmath>

#include "synoptic/dessin/reels_dessin.h"

namespace {

point_entier plus(point_entier a, point_entier b) { return {a.x + b.x, a.y + b.y}; }
point_entier moins(point_entier a, point_entier b) { return {a.x - b.x, a.y - b.y}; }

// The offset across an arm of angle a, r pixels from its axis.
point_entier travers(int32_t r, float a) {
  // For a = 0 the offset is (0, -r), r pixels upward on screen.
  return {tronque_reel(-r * std::sin(double(a))), tronque_reel(-r * std::cos(double(a)))};
}

element_trace rect(int32_t l, int32_t t, int32_t r, int32_t b) {
  return {element_trace::rectangle, {{{l, t}, {r, b}}}, 2};
}
element_trace ligne(point_entier a, point_entier b) { return {element_trace::ligne, {{a, b}}, 2}; }
element_trace poly(std::initializer_list<point_entier> p) {
  element_trace e{element_trace::polyligne, {}, 0};
  // n starts at 0 and counts the points stored, in order.
  for (point_entier q : p) e.points[size_t(e.n++)] = q;
  return e;
}

}  // namespace

std::optional<bras_robot> geometrie_robot(const coins_objet& c, float angle_1, float angle_2) {
  // Nothing is drawn when the width and height differ in sign.
  if (signe(c.w()) != signe(c.h())) return std::nullopt;
  // The angles are single-precision reals before their sine and cosine are taken.
  const float a1 = static_cast<float>(angle_1 * radians_par_degre);
  const float a2 = static_cast<float>(angle_2 * radians_par_degre);
  bras_robot b;
  // m, the smaller side, scales every part: each arm segment is m/4 long, the column m/4 wide, and
  // the base m/2 wide and m/8 tall.
  const int32_t m = std::min(c.w(), c.h());
  b.m = m;
  b.epaule = {c.xa + m / 2, c.ya + m / 2};
  b.coude = point_polaire(b.epaule, m / 4, a1);
  b.outil = point_polaire(b.coude, m / 4, a2);
  const point_entier C = b.epaule, E = b.coude, T = b.outil;
  b.colonne = {C.x - m / 8, C.y, C.x + m / 8, c.yb - m / 8};
  b.socle = {C.x - m / 4, c.yb - m / 8, C.x + m / 4, c.yb};
  // The first arm tapers from m/8 either side of the shoulder to m/16 at the elbow. The second is
  // m/16 either side: its upper edge is one line, and its lower edge with the tip forms a
  // three-point polyline.
  const point_entier d = travers(m / 8, a1), e = travers(m / 16, a1), f = travers(m / 16, a2);
  b.premier_bras = {{{plus(C, d), plus(E, e)}, {moins(C, d), moins(E, e)}}};
  b.second_bras = {plus(E, f), plus(T, f)};
  b.bout = {moins(E, f), moins(T, f), plus(T, f)};
  b.rotule_epaule = {C.x - m / 8, C.y - m / 8, C.x + m / 8, C.y + m / 8};
  b.rotule_coude = {E.x - m / 16, E.y - m / 16, E.x + m / 16, E.y + m / 16};
  return b;
}

std::array<element_trace, elements_distributeur> symbole_distributeur(const coins_objet& c) {
  const int32_t w = c.w(), h = c.h();
  // u is an eighth of the width; s, a sixteenth, spreads the arrow heads and q, half of t, gives
  // their depth.
  const int32_t u = w / 8, s = w / 16, t = h / 3, q = t / 2;
  const int32_t xa = c.xa, ya = c.ya, xb = c.xb, yb = c.yb;
  // The body sits between the two u-wide side boxes and is split at mid-width into two squares.
  // Each side box has a diagonal rising from its lower-left corner.
  return {{
      rect(xa + u, ya, xb - u, yb),
      ligne({xa + w / 2, ya}, {xa + w / 2, yb}),
      rect(xa, ya + 2 * t, xa + u, yb),
      ligne({xa, yb - 1}, {xa + u, yb - t}),
      rect(xb - u, yb - t, xb, yb),
      ligne({xb - u, yb - 1}, {xb, yb - t}),
      // Left square: two crossing paths, arrow heads at the top left and the bottom.
      poly({{xa + 2 * u, ya}, {xa + 2 * u, ya + t}, {xa + 3 * u, ya + 2 * t}, {xa + 3 * u, yb}}),
      ligne({xa + 2 * u, ya}, {xa + 2 * u - s, ya + q}),
      ligne({xa + 2 * u, ya}, {xa + 2 * u + s, ya + q}),
      poly({{xa + 3 * u, ya},
            {xa + 3 * u, ya + t},
            {xa + 2 * u, ya + 2 * t},
            {xa + 2 * u, yb - 1},
            {xa + 2 * u - s, yb - (q + 1)}}),
      ligne({xa + 2 * u, yb - 1}, {xa + 2 * u + s, yb - (q + 1)}),
      // Right square: one path down, one up.
      poly({{xb - 3 * u, ya}, {xb - 3 * u, yb - 1}, {xb - 3 * u - s, yb - (q + 1)}}),
      ligne({xb - 3 * u, yb - 1}, {xb - 3 * u + s, yb - (q + 1)}),
      poly({{xb - 2 * u, yb - 1}, {xb - 2 * u, ya}, {xb - 2 * u - s, ya + q}}),
      ligne({xb - 2 * u, ya}, {xb - 2 * u + s, ya + q}),
  }};
}
