#include "runtime/blocs/mode_blocs.h"

#include <cmath>

uint32_t mode_blocs = 0;

float sature(float x, float limite) {
  if (mode_blocs & MODE_SANS_SATURATION) return x;
  if (std::fabs(x) > limite) return x > 0 ? limite : -limite;
  return x;
}
