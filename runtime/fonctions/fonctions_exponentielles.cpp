// Expn, Exp10, Logn, Log10, Pow, Sqrt.
#include <cmath>

#include "runtime/fonctions/fonctions_familles.h"
#include "runtime/fonctions/maths_verifiees.h"
#include "runtime/fonctions/operandes_reels.h"
#include "shell/variables/erreur_execution.h"

namespace {

// The scale k: b when above 1, else 1.
inline double echelle(double b) { return b > 1.0 ? b : 1.0; }

// The integer branch rounds the quotient a / k to single precision first.
inline double quotient(const operandes_reels& o, double k, const int32_t* type) {
  const double q = o.a / k;
  return branche_reelle(type) ? q : static_cast<double>(static_cast<float>(q));
}

void exponentielle(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  const double k = echelle(o.b);
  range_resultat(k * math_verifiee("exp", [](double x) { return std::exp(x); }, quotient(o, k, type)), type);
}

void exponentielle_10(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  const double k = echelle(o.b);
  const double n = std::trunc(quotient(o, k, type));
  range_resultat(k * math_verifiee("pow", [](double x, double y) { return std::pow(x, y); }, 10.0, n), type);
}

// The quotient is taken inside the watched call, so that b = 0 is reported as a
// division by zero (ZERODIVIDE) rather than as the invalid 0 x infinity after it.
void logarithme(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  range_resultat(o.b * math_verifiee("log", [](double x, double y) { return std::log(x / y); }, o.a, o.b), type);
}

void logarithme_10(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  const double k = echelle(o.b);
  range_resultat(k * math_verifiee("log10", [](double x) { return std::log10(x); }, quotient(o, k, type)), type);
}

void puissance(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  range_resultat(math_verifiee("pow", [](double x, double y) { return std::pow(x, y); }, o.a, o.b), type);
}

// A negative operand leaves the accumulator as the caller cleared it.
void racine(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  if (o.a < 0.0) {
    erreur_execution = ERREUR_DOMAINE;
    return;
  }
  range_resultat(o.b * math_verifiee("sqrt", [](double x) { return std::sqrt(x); }, o.a), type);
}

}  // namespace

void enregistre_fonctions_exponentielles(fonction_integree* table) {
  table[71] = exponentielle;
  table[72] = exponentielle_10;
  table[73] = logarithme;
  table[74] = logarithme_10;
  table[75] = puissance;
  table[77] = racine;
}
