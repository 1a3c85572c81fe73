/*
 * Places the star's points on tenths of the box's width and height; the last point repeats the
 * first to close the outline.
 */
#include "synoptic/dessin/etoile_remplissage.h"

std::array<point_entier, 11> etoile_remplissage(int32_t xa, int32_t ya, int32_t xb, int32_t yb) {
  const int32_t w = xb - xa, h = yb - ya;
  const int32_t u = w / 10, v = h / 10;
  // The y of the two side tips: with ya=0 and h=100, v=10 and y0=38.
  const int32_t y0 = ya + 4 * v - v / 5;
  return {{{xa, y0},
           {xa + 4 * u - u / 5, y0},
           {xa + w / 2, ya},
           {xb + u / 5 - 4 * u, y0},
           {xb, y0},
           {xb - 3 * u, yb - 4 * v},
           {xb - 2 * u, yb},
           {xa + w / 2, yb - (2 * v + v / 2)},
           {xa + 2 * u, yb},
           {xa + 3 * u, yb - 4 * v},
           {xa, y0}}};
}
