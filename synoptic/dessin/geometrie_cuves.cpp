/*
 * Builds the drawing polygons of the tanks from the object's two signed corners and returns them
 * together in a trace_cuve: the vessel outline, the liquid polygon and the line closing the open
 * side. geometrie_cuve handles the upright and lying kinds, whose walls slant more the further the
 * type sits into its range. geometrie_cuve_tournee works in the tilted tank's own bitmap, with
 * every point offset by 1 from the origin. Both set liquide and liquide_points only when a liquid
 * strip of some extent results; otherwise liquide stays false.
 */
#include "synoptic/dessin/geometrie_cuves.h"

#include <cmath>
#include <cstdlib>

#include "synoptic/dessin/coordonnees_trace.h"

namespace {

constexpr double degre = 0.017453292519943295;

}  // namespace

trace_cuve geometrie_cuve(int type, const coins_objet& c, int32_t niveau) {
  trace_cuve t;
  // A negative level fills as far as its absolute value; widening to 64 bits first keeps the
  // absolute value of the most negative int32 representable.
  const int64_t n = std::abs(int64_t{niveau});
  if (type >= 600 && type <= 602) {
    // k is how far each wall leans inward at the bottom: 0 for type 600, a quarter of the width
    // for 601, half for 602. For example, w = 80 and type 602 give k = 40.
    const int32_t k = static_cast<int32_t>(((type - 600) * int64_t{c.w()}) / 4);
    t.contour = {{{c.xb, c.ya}, {c.xb - k, c.yb}, {c.xa + k, c.yb}, {c.xa, c.ya}}};
    t.coin = {c.xa, c.ya};
    // The surface rises n percent of the height from the bottom: yb = 200, h = 100 and n = 30 give
    // y = 170. At n = 0 it equals yb and no liquid is drawn.
    const int32_t y = borne_trace(c.yb - n * c.h() / 100);
    if (y != c.yb) {
      t.liquide = true;
      // kl is the walls' lean at the surface height, shrinking linearly from k at the bottom to 0
      // at 100 percent; k = 40 and n = 30 give kl = 28.
      const int32_t kl = borne_trace(k * (100 - n) / 100);
      t.liquide_points = {{{c.xa + kl, y}, {c.xa + k, c.yb}, {c.xb - k, c.yb}, {c.xb - kl, y}}};
    }
    t.fermeture = {{c.xb, c.ya}, {c.xa, c.ya}};
    return t;
  }
  // Lying kinds apply the same slant along the height instead: 0 for 603, h/4 for 604, h/2 for
  // 605.
  const int32_t k = static_cast<int32_t>(((type - 603) * int64_t{c.h()}) / 4);
  t.contour = {{{c.xb, c.ya}, {c.xa, c.ya + k}, {c.xa, c.yb - k}, {c.xb, c.yb}}};
  t.coin = {c.xb, c.yb};
  // One pixel beyond the proportion: a strip shows even at level 0.
  const int32_t x = borne_trace(n * c.w() / 100 + c.xa + 1);
  if (x != c.xa) {
    t.liquide = true;
    const int32_t kl = borne_trace(k * (100 - n) / 100);
    t.liquide_points = {{{x, c.ya + kl}, {c.xa, c.ya + k}, {c.xa, c.yb - k}, {x, c.yb - kl}}};
  }
  t.fermeture = {{c.xb, c.ya}, {c.xb, c.yb}};
  return t;
}

trace_cuve geometrie_cuve_tournee(int32_t w, int32_t h, const termes_cuve_inclinee& e) {
  trace_cuve t;
  // p is each wall's horizontal lean over the full height h, with the vessel spanning pixels
  // 1..1+w and 1..1+h of the bitmap.
  const double ta = std::tan(e.angle_forme * degre);
  const int32_t p = tronque_trace(ta * h);
  t.contour = {{{1, 1}, {1 + p, 1 + h}, {1 + w - p, 1 + h}, {1 + w, 1}}};
  t.coin = {1 + w, 1};
  t.fermeture = {{1 + w, 1}, {1, 1}};
  // A level vessel (tangent 0), no maximum volume or a depth whose square is
  // negative leave the liquid out rather than divide by zero.
  if (!(e.v1 > 0) || !(ta != 0 && std::isfinite(ta)) || !(e.volume_max != 0)) return t;
  const double q = e.volume * e.v1 / e.volume_max + e.v2;
  const double carre = q / ta;
  if (!(carre >= 0)) return t;
  // The liquid depth n is the square root of q over the tangent; the surface then sits d = v3 - n
  // below the top, where each wall has leaned l = tan·d inward. For example, tangent 1, q = 400
  // and v3 = 50 give n = 20, d = 30 and l = 30.
  const int32_t n = tronque_trace(std::sqrt(carre));
  if (n <= 0) return t;
  const int32_t d = tronque_trace(e.v3 - n);
  const int32_t l = tronque_trace(ta * d);
  t.liquide = true;
  t.liquide_points = {{{1 + l, 1 + d}, {1 + p, 1 + h}, {1 + w - p, 1 + h}, {1 + w - l, 1 + d}}};
  return t;
}
