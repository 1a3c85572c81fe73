#pragma once
// The real arithmetic of the line drawings: degrees to radians, truncation of a
// real to a pixel without undefined behaviour, and the point at a distance and
// an angle from another.
#include <cstdint>

#include "shell/codec/geometrie_simple.h"

constexpr double radians_par_degre = 0.017453292519943295;

inline int signe(int64_t v) { return (v > 0) - (v < 0); }

// Truncation toward zero; NaN gives 0 and a value out of range the nearest end,
// so that a run-time value cannot make a drawing undefined.
inline int32_t tronque_reel(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(v);
}

// The point at distance r and angle a (radians, counter-clockwise on the
// screen, whose y grows downwards) from c.
point_entier point_polaire(point_entier c, int32_t r, double a);
