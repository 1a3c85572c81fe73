#pragma once
// The real arithmetic of the line drawings: degrees to radians, truncation of a
// real to a pixel without undefined behaviour, and the point at a distance and
// an angle from another.
#include <cstdint>

#include "shell/codec/geometrie_simple.h"
#include "shell/variables/conversion_reel.h"

constexpr double radians_par_degre = 0.017453292519943295;

inline int signe(int64_t v) { return (v > 0) - (v < 0); }

// The program's one real-to-integer conversion (NaN and out-of-range values have
// a defined result), under the drawings' name.
inline int32_t tronque_reel(double v) { return reel_vers_entier(v); }

// The point at distance r and angle a (radians, counter-clockwise on the
// screen, whose y grows downwards) from c.
point_entier point_polaire(point_entier c, int32_t r, double a);
