#pragma once
// Coordinates worked out from run-time values (levels, angles, lengths) are kept
// within reach of the page: a level of minus a million percent or the tangent of
// 90 degrees must not become a line of billions of pixels for the rasteriser.
#include <cstdint>

#include "shell/variables/conversion_reel.h"

constexpr int32_t portee_trace = 1 << 16;

inline int32_t borne_trace(int64_t v) {
  return static_cast<int32_t>(v < -portee_trace ? -portee_trace : (v > portee_trace ? portee_trace : v));
}

// trunc(v) within the reach; NaN gives 0.
inline int32_t tronque_trace(double v) {
  if (v > portee_trace) return portee_trace;
  if (v < -portee_trace) return -portee_trace;
  return reel_vers_entier(v);
}
