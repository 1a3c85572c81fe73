#pragma once
// Integer built-ins that accept both types: reals are truncated toward zero
// first, the work is done on integers, and the result goes back as a real.
#include <cstdint>

#include "runtime/fonctions/calcul.h"

struct operandes_entiers {
  int32_t a, b;
};

inline operandes_entiers lit_entiers(int32_t a, int32_t b, const int32_t* type) {
  if (branche_reelle(type)) return {tronque(reel(a)), tronque(reel(b))};
  return {a, b};
}

inline void range_entier(int32_t v, const int32_t* type) {
  if (branche_reelle(type)) resultat_reel(static_cast<float>(v));
  else resultat_entier(v);
}
