// "+", "-", "*", "/", Abs, Max, Min, Mod, Rnd, DeltaZero, Mean, Hypo.
#include <climits>
#include <cmath>

#include "runtime/fonctions/aleatoire.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/fonctions_familles.h"
#include "shell/variables/erreur_execution.h"

namespace {

void addition(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) resultat_reel(reel(a) + reel(b));
  else resultat_entier(somme_32(a, b));
}

void soustraction(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) resultat_reel(reel(a) - reel(b));
  else resultat_entier(difference_32(a, b));
}

void multiplication(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) resultat_reel(reel(a) * reel(b));
  else resultat_entier(produit_32(a, b));
}

// A zero divisor in either branch gives 1000000 and sets the division-by-zero error; the integer
// quotient is truncated toward zero, so -7 / 2 gives -3.
void division(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) {
    if (reel(b) == 0.0f) {
      resultat_reel(1000000.0f);
      erreur_execution = ERREUR_DIVISION_ZERO;
    } else {
      resultat_reel(reel(a) / reel(b));
    }
  } else if (b == 0) {
    resultat_entier(1000000);
    erreur_execution = ERREUR_DIVISION_ZERO;
  } else if (a == INT32_MIN && b == -1) {
    resultat_entier(INT32_MIN);  // the quotient wraps; the plain division would trap
  } else {
    resultat_entier(a / b);
  }
}

// Not a plain absolute value: |a| is multiplied by b, so a = -3, b = 2 gives 6.
void valeur_absolue(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) resultat_reel(std::fabs(reel(a)) * reel(b));
  else resultat_entier(produit_32(a < 0 ? oppose_32(a) : a, b));
}

// The real branch compares the values but hands back the chosen operand's word unchanged, so the
// result is still that real's bit pattern.
void maximum(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) resultat_entier(reel(a) > reel(b) ? a : b);
  else resultat_entier(a > b ? a : b);
}

void minimum(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) resultat_entier(reel(a) < reel(b) ? a : b);
  else resultat_entier(a < b ? a : b);
}

// Both branches keep the sign of a: -7 mod 3 gives -1, and a zero divisor gives 0 with no error
// set.
void modulo(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) {
    resultat_reel(reel(b) == 0.0f ? 0.0f : std::fmod(reel(a), reel(b)));
  } else if (b == 0 || b == -1) {
    resultat_entier(0);  // b = -1 also spares INT_MIN % -1, which would trap
  } else {
    resultat_entier(a % b);
  }
}

void aleatoire(int32_t a, int32_t b, int32_t* type) {
  const int32_t r = aleatoire_suivant();
  if (*type == TYPE_ENTIER) {
    // r is never negative, so the remainder is not either; |b| as unsigned also
    // covers b = INT_MIN.
    if (b == 0) resultat_entier(a);
    else resultat_entier(somme_32(a, static_cast<int32_t>(static_cast<uint32_t>(r) % (b < 0 ? 0u - static_cast<uint32_t>(b) : static_cast<uint32_t>(b)))));
    return;
  }
  // The real range is b in steps of 0.00001: b = 0.5 gives n = 50000, so the result is a plus 0 to
  // 0.49999; n = 0 returns a's word unchanged.
  const int32_t n = tronque(static_cast<double>(reel(b)) * 100000.0);
  if (n == 0) {
    resultat_entier(a);
    return;
  }
  const uint32_t module = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  const double pas = static_cast<double>(static_cast<uint32_t>(r) % module);
  resultat_reel(static_cast<double>(reel(a)) + pas * 0.00001);
}

// With s = 5: x = -7 gives 5, x = 7 gives -5, x = 3 gives 0.
void delta_zero(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) {
    const float x = reel(a), s = reel(b);
    if (x <= -s) resultat_reel(s);
    else if (x >= s) resultat_reel(-s);
    else resultat_reel(0.0f);
    return;
  }
  // In 64 bits so that -s stays exact for b = INT32_MIN.
  const int64_t x = a, s = b;
  if (x <= -s) resultat_entier(b);
  else if (x >= s) resultat_entier(oppose_32(b));
  else resultat_entier(0);
}

// The integer mean divides the 32-bit sum by 2, truncating toward zero: 3 and -6 give -1.
void moyenne(int32_t a, int32_t b, int32_t* type) {
  // In double, so that the sum of two large reals does not overflow on the way.
  if (branche_reelle(type)) resultat_reel((static_cast<double>(reel(a)) + reel(b)) * 0.5);
  else resultat_entier(somme_32(a, b) / 2);
}

// The squares are taken in double, so large floats such as 1e30 do not overflow before the root.
double hypot_double(float a, float b) {
  const double x = a, y = b;
  return std::sqrt(x * x + y * y);
}

// Integers pass through float, so values above 2^24 lose low bits, and the root is truncated: 3, 4
// gives 5 and 1, 1 gives 1.
void hypotenuse(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) resultat_reel(hypot_double(reel(a), reel(b)));
  else resultat_entier(tronque(hypot_double(static_cast<float>(a), static_cast<float>(b))));
}

}  // namespace

float fonction_hypot(float a, float b) { return static_cast<float>(hypot_double(a, b)); }

void enregistre_fonctions_arithmetiques(fonction_integree* table) {
  table[50] = addition;
  table[51] = soustraction;
  table[52] = multiplication;
  table[53] = division;
  table[54] = valeur_absolue;
  table[55] = maximum;
  table[56] = minimum;
  table[57] = modulo;
  // Index 98 is a second entry for the same modulo.
  table[98] = modulo;
  table[58] = aleatoire;
  table[59] = delta_zero;
  table[99] = moyenne;
  table[67] = hypotenuse;
}
