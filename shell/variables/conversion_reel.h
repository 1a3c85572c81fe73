#pragma once
// Conversions between integer values and the float bits that real variables hold.
#include <cmath>
#include <cstdint>

#include "platform/bytes.h"

// Truncation toward zero. A NaN or a value outside int32 gives INT32_MIN, the
// processor's "integer indefinite", instead of undefined behaviour.
inline int32_t reel_vers_entier(float v) {
  if (!(v >= -2147483648.0f && v < 2147483648.0f)) return INT32_MIN;
  return static_cast<int32_t>(v);
}

inline int32_t reel_vers_entier(double v) {
  if (!(v >= -2147483648.0 && v < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(v);
}

inline int32_t entier_vers_bits_reel(int32_t v) { return platform::float_bits(static_cast<float>(v)); }
