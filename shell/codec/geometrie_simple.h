#pragma once
// Small geometric helpers of the synoptic drawing and the frequency-response tool.
#include <cstdint>
#include <utility>

struct rectangle_entier {
  int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
};

struct point_entier {
  int32_t x = 0, y = 0;
};

// The corners ordered, then grown by dx left and right and by dy top and bottom.
inline rectangle_entier rect_normalise(int32_t gauche, int32_t haut, int32_t droite, int32_t bas, int32_t dx,
                                       int32_t dy) {
  if (gauche > droite) std::swap(gauche, droite);
  if (haut > bas) std::swap(haut, bas);
  return {gauche - dx, haut - dy, droite + dx, bas + dy};
}

inline void echange_points(point_entier& a, point_entier& b) { std::swap(a, b); }

inline bool entre_strict(double a, double b, double c) { return a < b && b < c; }
