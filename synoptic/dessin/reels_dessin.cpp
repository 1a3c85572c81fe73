/*
 * Computes a point at a radius and an angle, truncating each coordinate to a pixel.
 */
#include "synoptic/dessin/reels_dessin.h"

#include <cmath>

point_entier point_polaire(point_entier c, int32_t r, double a) {
  return {tronque_reel(c.x + r * std::cos(a)), tronque_reel(c.y - r * std::sin(a))};
}
