/*
 * Turns arithmetic faults into journal lines and gives back 1.0 in place of the faulty result.
 * verifie_math classifies a library result as a domain fault or an overflow. test_erreur_fpu polls
 * the <cfenv> exception flags. Each report goes through journal_valeur, which appends to the file
 * directly.
 */
#include "shell/journal/erreur_math.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "shell/journal/message_journal.h"

namespace {

// The proposed result goes in truncated to an integer, as journal_valeur takes one;
// values beyond int32 saturate rather than overflow the conversion.
int tronque(long double v) {
  // A NaN maps to 0.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return 2147483647;
  if (v <= -2147483648.0L) return -2147483647 - 1;
  // Truncation goes toward zero: -3.7 gives -3.
  return static_cast<int>(v);
}

void rapporte(const char* entete, int type, const char* fonction, double op1, double op2, double resultat,
              long double resultat_exact) {
  std::string t = std::string(entete) + " EXCEPTION " + std::to_string(type) + " in " + (fonction ? fonction : "") +
                  " (op1=" + platform::format_c("%G", op1) + "  op2=" + platform::format_c("%G", op2) +
                  "   ret=" + platform::format_c("%G", resultat) + ")";
  // The long double result is truncated for the value, while the %G text shows the double.
  journal_valeur(t.c_str(), tronque(resultat_exact));
}

}  // namespace

double erreur_math(int type, const char* fonction, double op1, double op2, double resultat) {
  rapporte("MATHERR", type, fonction, op1, op2, resultat, resultat);
  return 1.0;
}

long double erreur_math_l(int type, const char* fonction, long double op1, long double op2, long double resultat) {
  rapporte("MATHERR_L", type, fonction, static_cast<double>(op1), static_cast<double>(op2),
           static_cast<double>(resultat), resultat);
  return 1.0L;
}

double verifie_math(const char* fonction, double op1, double op2, double resultat) {
  // NaN is tested first; isinf catches both signs.
  if (std::isnan(resultat)) return erreur_math(MATH_DOMAINE, fonction, op1, op2, resultat);
  if (std::isinf(resultat)) return erreur_math(MATH_DEPASSEMENT, fonction, op1, op2, resultat);
  return resultat;
}

int test_erreur_fpu() {
  int leves = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  int r = 0;
  if (leves & FE_INVALID) r |= 1;
  if (leves & FE_DIVBYZERO) r |= 4;
  if (leves & FE_OVERFLOW) r |= 8;
  // Every flag is cleared, including those not reported such as inexact, but only when one of the
  // three was set. Invalid plus overflow returns 1|8 = 9.
  if (r) std::feclearexcept(FE_ALL_EXCEPT);
  return r;
}
