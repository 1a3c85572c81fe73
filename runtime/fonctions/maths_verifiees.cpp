#include "runtime/fonctions/maths_verifiees.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "runtime/fonctions/calcul.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/erreur_execution.h"

namespace {

constexpr int fautes_surveillees = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Fault types of the journal line: 1 domain, 2 singularity (pole), 3 overflow.
int type_faute(int drapeaux) {
  if (drapeaux & FE_INVALID) return 1;
  if (drapeaux & FE_DIVBYZERO) return 2;
  return 3;
}

double faute(int drapeaux, const char* nom, double x, double y, double proposee) {
  const int type = type_faute(drapeaux);
  char texte[160];
  std::snprintf(texte, sizeof texte, "MATHERR EXCEPTION %d in %s (op1=%G  op2=%G   ret=%G)", type, nom, x, y,
                proposee);
  // An infinite or undefined proposal prints as 0 without raising a new flag.
  journal_valeur(texte, std::isfinite(proposee) && std::fabs(proposee) < 2147483648.0 ? static_cast<int32_t>(proposee) : 0);
  if (erreur_execution == 0) {
    static constexpr int32_t codes[] = {0, ERREUR_DOMAINE, ERREUR_DIVISION_ZERO, ERREUR_DEPASSEMENT};
    erreur_execution = codes[type];
  }
  return 1.0;
}

template <typename F>
double surveille(const char* nom, double x, double y, F calcul) {
  std::fexcept_t avant;
  std::fegetexceptflag(&avant, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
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

int test_erreur_fpu() {
  const int drapeaux = std::fetestexcept(fautes_surveillees);
  if (drapeaux == 0) return 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  return ((drapeaux & FE_INVALID) ? 1 : 0) | ((drapeaux & FE_DIVBYZERO) ? 4 : 0) |
         ((drapeaux & FE_OVERFLOW) ? 8 : 0);
}
