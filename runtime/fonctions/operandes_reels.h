#pragma once
// The mathematical built-ins compute in double precision: the real branch from
// the two reals, the integer branch from the integers converted (never
// reinterpreted); the result is stored as a real, or truncated to an integer.
#include <cstdint>

#include "runtime/fonctions/calcul.h"

struct operandes_reels {
  double a, b;
};

inline operandes_reels lit_operandes(int32_t a, int32_t b, const int32_t* type) {
  if (branche_reelle(type)) return {reel(a), reel(b)};
  return {static_cast<double>(a), static_cast<double>(b)};
}

inline void range_resultat(double v, const int32_t* type) {
  if (branche_reelle(type)) resultat_reel(v);
  else resultat_entier(tronque(v));
}

// Angles are given and returned in degrees.
constexpr double unite_angle = 0.017453292519943295;
