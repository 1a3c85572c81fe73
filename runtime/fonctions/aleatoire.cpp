#include "runtime/fonctions/aleatoire.h"

namespace {

constexpr uint64_t graine = 0x853C49E6748FEA9Bull;
thread_local uint64_t etat = graine;

}  // namespace

int32_t aleatoire_suivant() {
  // 64-bit linear congruential step; the high bits are the well-mixed ones.
  etat = etat * 6364136223846793005ull + 1442695040888963407ull;
  return static_cast<int32_t>(etat >> 33);
}

void aleatoire_raz() { etat = graine; }
