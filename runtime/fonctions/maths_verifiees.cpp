/*
 * Runs one library maths call with the floating-point flags saved, cleared and restored around it,
 * so only the flags the call itself raises are seen. A domain, pole or overflow fault is turned
 * into a journal entry and a run-time error code.
 */
#include "runtime/fonctions/maths_verifiees.h"

#include <cfenv>

#include "shell/journal/erreur_math.h"
#include "shell/variables/erreur_execution.h"

namespace {

constexpr int fautes_surveillees = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

double faute(int drapeaux, const char* nom, double x, double y, double proposee) {
  // When several flags are raised, invalid wins over divide-by-zero, which wins over overflow.
  const int type = (drapeaux & FE_INVALID) ? MATH_DOMAINE : (drapeaux & FE_DIVBYZERO) ? MATH_SINGULARITE : MATH_DEPASSEMENT;
  // Only the first error of the instruction is kept; a later fault does not overwrite it.
  if (erreur_execution == 0) {
    erreur_execution = type == MATH_DOMAINE ? ERREUR_DOMAINE : type == MATH_SINGULARITE ? ERREUR_DIVISION_ZERO : ERREUR_DEPASSEMENT;
  }
  return erreur_math(type, nom, x, y, proposee);
}

template <typename F>
double surveille(const char* nom, double x, double y, F calcul) {
  std::fexcept_t avant;
  std::fegetexceptflag(&avant, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  // volatile makes the call finish before the flags are read, so its flags are not missed.
  volatile double r = calcul();
  const int drapeaux = std::fetestexcept(fautes_surveillees);
  // The flags of the call are handled here; the earlier ones are put back.
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetexceptflag(&avant, FE_ALL_EXCEPT);
  if (drapeaux != 0) return faute(drapeaux, nom, x, y, r);
  return r;
}

}  // namespace

double math_verifiee(const char* nom, double (*fonction)(double), double x) {
  return surveille(nom, x, 0.0, [&] { return fonction(x); });
}

double math_verifiee(const char* nom, double (*fonction)(double, double), double x, double y) {
  return surveille(nom, x, y, [&] { return fonction(x, y); });
}

