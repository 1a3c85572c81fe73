// Logic blocks: bitwise on the inputs truncated to 32-bit integers.
#include "runtime/blocs/travail_bloc.h"
#include "shell/variables/conversion_reel.h"

namespace {
int32_t entier(float v) { return reel_vers_entier(v); }
}  // namespace

bool equation_logique(travail_bloc& w) {
  switch (w.b->type()) {
    case B_OU:
      w.sortie = mode_sortie::simple;
      // Each input is truncated to an integer before the OR; the result is scaled by P1.
      w.y = w.P[1] * static_cast<float>(entier(w.in(1)) | entier(w.in(2)) | entier(w.in(3)));
      return true;
    case B_ET:
      w.sortie = mode_sortie::simple;
      w.y = w.P[1] * static_cast<float>(entier(w.in(1)) & entier(w.in(2)) & entier(w.in(3)));
      return true;
    case B_NON:
      // Bit 0 of each input is flipped, so 0 gives 1, 1 gives 0 and 2 gives 3, times P1; with no
      // output mode set, the output stage leaves these values.
      for (int k = 1; k <= 3; ++k) w.sortie_de(k, w.P[1] * static_cast<float>(entier(w.in(k)) ^ 1));
      return true;
    default: return false;
  }
}
