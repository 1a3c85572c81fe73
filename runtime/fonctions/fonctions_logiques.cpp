// And, Or, Xor, Shl, Shr, Rol, Ror. The real branch works on the truncated
// operands and stores the integer result back as a real.
#include <bit>

#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/fonctions_familles.h"

namespace {

// Shift counts are taken modulo 32, as the processor masks them.
inline int compte(int32_t b) { return static_cast<int>(static_cast<uint32_t>(b) & 31u); }

template <int32_t (*operation)(int32_t, int32_t)>
void logique(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) resultat_reel(static_cast<float>(operation(tronque(reel(a)), tronque(reel(b)))));
  else resultat_entier(operation(a, b));
}

// Rotations give an unsigned word, which the real branch keeps as such.
template <uint32_t (*operation)(uint32_t, int)>
void rotation(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) {
    resultat_reel(static_cast<float>(operation(static_cast<uint32_t>(tronque(reel(a))), compte(tronque(reel(b))))));
  } else {
    resultat_entier(static_cast<int32_t>(operation(static_cast<uint32_t>(a), compte(b))));
  }
}

int32_t et(int32_t a, int32_t b) { return a & b; }
int32_t ou(int32_t a, int32_t b) { return a | b; }
int32_t ou_exclusif(int32_t a, int32_t b) { return a ^ b; }
int32_t decale_gauche(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) << compte(b)); }
int32_t decale_droite(int32_t a, int32_t b) { return a >> compte(b); }
uint32_t tourne_gauche(uint32_t a, int n) { return std::rotl(a, n); }
uint32_t tourne_droite(uint32_t a, int n) { return std::rotr(a, n); }

}  // namespace

void enregistre_fonctions_logiques(fonction_integree* table) {
  table[60] = logique<et>;
  table[61] = logique<ou>;
  table[62] = logique<ou_exclusif>;
  table[63] = logique<decale_gauche>;
  table[64] = logique<decale_droite>;
  table[65] = rotation<tourne_gauche>;
  table[66] = rotation<tourne_droite>;
}
