/*
 * Fills triangles into a QImage with a float depth buffer, testing integer edge functions on
 * corners held in 1/16 pixel. commence must run first in each frame: it binds the target, clears
 * it to transparent and resets depth to 0, which any corner in front of the eye beats. Both public
 * calls go through remplit. remplit orients the triangle, scans its clamped bounding box at pixel
 * centres and interpolates depth and colour from barycentric weights. Opaque fills write both
 * colour and depth; translucent ones only blend colour.
 */
#include "viewer3d/rasteriseur.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

constexpr int sous_pixels = 16;
// Corners farther out than this are not drawn (the near plane keeps them far below).
constexpr float limite_coordonnee = 4.0e6f;

struct point_fixe {
  // With corners under 4e6 pixels, differences stay below 1.3e8 in these units and edge products
  // near 1.6e16, well inside int64.
  int64_t x, y;
};

point_fixe fixe(const sommet_ecran& s) {
  return {static_cast<int64_t>(std::lround(s.x * sous_pixels)), static_cast<int64_t>(std::lround(s.y * sous_pixels))};
}

// Twice the signed area of a, b and the point: zero on the line ab, and its sign tells which side
// the point is on.
int64_t arete(point_fixe a, point_fixe b, int64_t px, int64_t py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Of two triangles sharing an edge, exactly one owns the pixels lying on it.
bool arete_inclusive(point_fixe a, point_fixe b) {
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  // Edges running down the screen, and horizontal edges running left, are inclusive; on every
  // other edge the edge function must be strictly positive.
  return dy > 0 || (dy == 0 && dx < 0);
}

uint8_t octet(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool fini(const sommet_ecran& s) {
  return std::isfinite(s.x) && std::isfinite(s.y) && std::fabs(s.x) < limite_coordonnee &&
         std::fabs(s.y) < limite_coordonnee && std::isfinite(s.inverse_distance);
}

}  // namespace

void rasteriseur::commence(QImage& cible) {
  cible_ = &cible;
  largeur_ = cible.width();
  hauteur_ = cible.height();
  cible.fill(0u);
  profondeur_.assign(static_cast<size_t>(largeur_) * static_cast<size_t>(hauteur_), 0.0f);
}

void rasteriseur::triangle(const sommet_ecran& a, const sommet_ecran& b, const sommet_ecran& c, bool deux_faces) {
  remplit(a, b, c, deux_faces, 1.0f);
}

void rasteriseur::triangle_translucide(const sommet_ecran& a, const sommet_ecran& b, const sommet_ecran& c,
                                       float opacite) {
  remplit(a, b, c, true, std::clamp(opacite, 0.0f, 1.0f));
}

void rasteriseur::remplit(const sommet_ecran& a, const sommet_ecran& b0, const sommet_ecran& c0, bool deux_faces,
                          float opacite) {
  if (!cible_ || !fini(a) || !fini(b0) || !fini(c0) || opacite <= 0) return;
  const sommet_ecran* b = &b0;
  const sommet_ecran* c = &c0;
  point_fixe pa = fixe(a), pb = fixe(*b), pc = fixe(*c);
  int64_t aire = arete(pa, pb, pc.x, pc.y);
  if (aire == 0) return;
  // With y downwards a counter-clockwise triangle has a negative area here.
  if (aire > 0) {
    // A positive area is a back face, kept as it is only when two-sided; front faces are swapped
    // below, so from here on aire is positive and inside points give non-negative edge values.
    if (!deux_faces) return;
  } else {
    std::swap(b, c);
    std::swap(pb, pc);
    aire = -aire;
  }

  const int64_t gauche = std::min({pa.x, pb.x, pc.x}), droite = std::max({pa.x, pb.x, pc.x});
  const int64_t haut = std::min({pa.y, pb.y, pc.y}), bas = std::max({pa.y, pb.y, pc.y});
  // The box in whole pixels, widened by one pixel on each side to absorb the division's rounding,
  // then clamped to the image; a triangle wholly off screen leaves x0 > x1 or y0 > y1.
  const int x0 = static_cast<int>(std::max<int64_t>(0, gauche / sous_pixels - 1));
  const int x1 = static_cast<int>(std::min<int64_t>(largeur_ - 1, droite / sous_pixels + 1));
  const int y0 = static_cast<int>(std::max<int64_t>(0, haut / sous_pixels - 1));
  const int y1 = static_cast<int>(std::min<int64_t>(hauteur_ - 1, bas / sous_pixels + 1));
  if (x0 > x1 || y0 > y1) return;

  // Edge opposite each corner: bc for a, ca for b, ab for c.
  const point_fixe debut[3] = {pb, pc, pa}, fin[3] = {pc, pa, pb};
  int64_t biais[3], pas_x[3], pas_y[3], ligne[3];
  // The centre of pixel 3 lies at 3 x 16 + 8 = 56 in fixed point.
  const int64_t cx = int64_t(x0) * sous_pixels + sous_pixels / 2, cy = int64_t(y0) * sous_pixels + sous_pixels / 2;
  for (int k = 0; k < 3; ++k) {
    biais[k] = arete_inclusive(debut[k], fin[k]) ? 0 : -1;
    // One pixel's move changes each edge function by these fixed steps, so the scan only adds.
    pas_x[k] = -(fin[k].y - debut[k].y) * sous_pixels;
    pas_y[k] = (fin[k].x - debut[k].x) * sous_pixels;
    ligne[k] = arete(debut[k], fin[k], cx, cy);
  }
  const float inverse_aire = 1.0f / static_cast<float>(aire);
  const sommet_ecran* coins[3] = {&a, b, c};
  const bool opaque = opacite >= 1.0f;

  for (int y = y0; y <= y1; ++y) {
    int64_t e[3] = {ligne[0], ligne[1], ligne[2]};
    auto* rangee = reinterpret_cast<uint32_t*>(cible_->scanLine(y));
    float* z = profondeur_.data() + static_cast<size_t>(y) * static_cast<size_t>(largeur_);
    for (int x = x0; x <= x1; ++x) {
      if (e[0] + biais[0] >= 0 && e[1] + biais[1] >= 0 && e[2] + biais[2] >= 0) {
        // At corner a, e[0] equals aire, so l0 is a's weight; likewise l1 is b's weight, and c
        // takes what remains.
        const float l0 = static_cast<float>(e[0]) * inverse_aire, l1 = static_cast<float>(e[1]) * inverse_aire,
                    l2 = 1.0f - l0 - l1;
        // Inverse distance is affine in screen space, so interpolating it linearly gives the true
        // depth order; colour is interpolated the same way, without perspective correction.
        const float d = l0 * coins[0]->inverse_distance + l1 * coins[1]->inverse_distance +
                        l2 * coins[2]->inverse_distance;
        // Ties lose: a later triangle at exactly the same depth does not overwrite the pixel.
        if (d > z[x]) {
          const float r = l0 * coins[0]->r + l1 * coins[1]->r + l2 * coins[2]->r;
          const float g = l0 * coins[0]->g + l1 * coins[1]->g + l2 * coins[2]->g;
          const float bl = l0 * coins[0]->b + l1 * coins[1]->b + l2 * coins[2]->b;
          if (opaque) {
            z[x] = d;
            rangee[x] = 0xFF000000u | uint32_t(octet(r)) << 16 | uint32_t(octet(g)) << 8 | octet(bl);
          } else {
            // "Over" on straight (not premultiplied) alpha.
            const uint32_t p = rangee[x];
            // Example: with sa 0.3 over an opaque pixel, the result is opaque and mixes 30% source
            // with 70% destination; over a transparent pixel it is the source colour at alpha 0.3.
            // oa is never zero, because remplit returns early unless opacite is above 0.
            const float da = float(p >> 24) / 255.0f;
            const float sa = opacite, oa = sa + da * (1 - sa);
            const float k = da * (1 - sa);
            auto melange = [&](float s, int decalage) {
              return (s * sa + float((p >> decalage) & 0xFF) / 255.0f * k) / oa;
            };
            rangee[x] = uint32_t(octet(oa)) << 24 | uint32_t(octet(melange(r, 16))) << 16 |
                        uint32_t(octet(melange(g, 8))) << 8 | octet(melange(bl, 0));
          }
        }
      }
      for (int k = 0; k < 3; ++k) e[k] += pas_x[k];
    }
    for (int k = 0; k < 3; ++k) ligne[k] += pas_y[k];
  }
}
