/*
 * Finds the part of a turned bitmap that can show by mapping the four clip corners back through
 * the inverse turn into bitmap pixels, then taking their bounding box with a 2-pixel margin, cut
 * to the bitmap.
 */
#include "synoptic/dessin/partie_tournee.h"

#include <algorithm>
#include <cmath>

partie_bitmap partie_visible(int64_t largeur, int64_t hauteur, int64_t x0, int64_t y0, int64_t cx, int64_t cy,
                             double angle, const rect_clip& clip) {
  partie_bitmap p;
  // An empty bitmap, an empty clip or an angle that is not finite gives an empty part.
  if (largeur <= 0 || hauteur <= 0 || clip.droite <= clip.gauche || clip.bas <= clip.haut || !std::isfinite(angle))
    return p;
  const double a = angle * 0.017453292519943295, c = std::cos(a), s = std::sin(a);
  double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  bool premier = true;
  // Each corner of the clip rectangle turned back onto the bitmap.
  for (const double sx : {double(clip.gauche), double(clip.droite)})
    for (const double sy : {double(clip.haut), double(clip.bas)}) {
      const double dx = sx - double(cx), dy = sy - double(cy);
      // The offset from the centre is turned back by the angle and then shifted by (x0, y0) into
      // the bitmap's own pixels.
      const double px = double(cx) + dx * c + dy * s - double(x0), py = double(cy) - dx * s + dy * c - double(y0);
      if (premier) min_x = max_x = px, min_y = max_y = py;
      min_x = std::min(min_x, px), max_x = std::max(max_x, px);
      min_y = std::min(min_y, py), max_y = std::max(max_y, py);
      premier = false;
    }
  const double g = std::max(0.0, std::floor(min_x) - 2), h = std::max(0.0, std::floor(min_y) - 2);
  const double d = std::min(double(largeur), std::ceil(max_x) + 2), b = std::min(double(hauteur), std::ceil(max_y) + 2);
  // When the widened box lies wholly outside the bitmap, nothing is left to draw.
  if (d <= g || b <= h) return p;
  p.x = static_cast<int64_t>(g);
  p.y = static_cast<int64_t>(h);
  p.largeur = static_cast<int64_t>(d) - p.x;
  p.hauteur = static_cast<int64_t>(b) - p.y;
  return p;
}
