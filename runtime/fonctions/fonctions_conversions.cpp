// Btg, Gtb, Bcd, Bin, Float, Int.
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/fonctions_familles.h"
#include "shell/variables/erreur_execution.h"

namespace {

// The code conversions refuse reals.
bool refuse_reel(const int32_t* type) {
  if (!branche_reelle(type)) return false;
  erreur_execution = ERREUR_TYPE_VARIABLE;
  return true;
}

// The low b bits for b from 1 to 31, all 32 bits for b = 0 or 32.
uint32_t masque_bits(int32_t b) { return 0xFFFFFFFFu >> ((32u - static_cast<uint32_t>(b)) & 31u); }

void binaire_vers_gray(int32_t a, int32_t b, int32_t* type) {
  if (refuse_reel(type)) return;
  resultat_entier(static_cast<int32_t>(static_cast<uint32_t>(a ^ (a >> 1)) & masque_bits(b)));
}

void gray_vers_binaire(int32_t a, int32_t b, int32_t* type) {
  if (refuse_reel(type)) return;
  uint32_t x = static_cast<uint32_t>(a);
  for (uint32_t decale = x >> 1; decale != 0; decale >>= 1) x ^= decale;
  resultat_entier(static_cast<int32_t>(x & masque_bits(b)));
}

// Digits are added into the accumulator, which the caller has cleared.
void binaire_vers_bcd(int32_t a, int32_t b, int32_t* type) {
  if (refuse_reel(type)) return;
  uint32_t poids = 1;
  uint32_t somme = static_cast<uint32_t>(accu_calcul);
  for (int32_t reste = a; reste > 0; reste /= 10) {
    somme += static_cast<uint32_t>(reste % 10) * poids;
    poids <<= 4;
  }
  if (b < 0) somme = ~somme;
  accu_calcul = static_cast<int32_t>(somme);
}

// A group above 9 is taken as it is.
void bcd_vers_binaire(int32_t a, int32_t b, int32_t* type) {
  if (refuse_reel(type)) return;
  uint32_t poids = 1;
  uint32_t somme = static_cast<uint32_t>(accu_calcul);
  for (int32_t reste = a; reste > 0; reste /= 16) {
    somme += static_cast<uint32_t>(reste & 15) * poids;
    poids *= 10;
  }
  if (b < 0) somme = ~somme;
  accu_calcul = static_cast<int32_t>(somme);
}

void entier_vers_reel(int32_t a, int32_t b, int32_t*) {
  resultat_reel(static_cast<double>(a) / static_cast<double>(b));
}

void reel_vers_entier(int32_t a, int32_t b, int32_t*) {
  resultat_entier(tronque(static_cast<double>(reel(a)) / static_cast<double>(reel(b))));
}

}  // namespace

void enregistre_fonctions_conversions(fonction_integree* table) {
  table[100] = binaire_vers_gray;
  table[101] = gray_vers_binaire;
  table[102] = binaire_vers_bcd;
  table[103] = bcd_vers_binaire;
  table[108] = entier_vers_reel;
  table[109] = reel_vers_entier;
}
