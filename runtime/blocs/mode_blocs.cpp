/*
 * Clamps a value to a symmetric limit unless the mode word turns saturation off.
 */
#include "runtime/blocs/mode_blocs.h"

#include <cmath>
#include "runtime/run/run_en_cours.h"


float sature(float x, float limite) {
  if (run().mode_blocs & MODE_SANS_SATURATION) return x;
  if (std::fabs(x) > limite) return x > 0 ? limite : -limite;
  return x;
}
