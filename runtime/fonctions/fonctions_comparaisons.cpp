// ">", "=", "<", ">=", "<=", "<>", the tolerance tests ?1, ?2, ?5, ?10, and "><".
#include <cmath>

#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/fonctions_familles.h"

namespace {

// When either real is not a number, "=", "<" and "<=" hold and ">", ">=" and
// "<>" do not: the processor's unordered compare sets the flags of "equal and
// below", which is what these operators have always read.
enum class relation { superieur, egal, inferieur, superieur_egal, inferieur_egal, different };

template <relation r>
bool compare(auto x, auto y) {
  switch (r) {
    case relation::superieur: return x > y;
    case relation::egal: return x == y;
    case relation::inferieur: return x < y;
    case relation::superieur_egal: return x >= y;
    case relation::inferieur_egal: return x <= y;
    case relation::different: return x != y;
  }
  return false;
}

template <relation r>
void comparaison(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) {
    const float x = reel(a), y = reel(b);
    if (std::isnan(x) || std::isnan(y)) {
      resultat_booleen(r == relation::egal || r == relation::inferieur || r == relation::inferieur_egal, type);
    } else {
      resultat_booleen(compare<r>(x, y), type);
    }
  } else {
    resultat_booleen(compare<r>(a, b), type);
  }
}

// a equals b within the tolerance, both bounds included.
template <int tolerance>
void egal_a_pres(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) {
    const double x = reel(a), y = reel(b);
    resultat_booleen(y - tolerance <= x && x <= y + tolerance, type);
  } else {
    const int64_t x = a, y = b;
    resultat_booleen(y - tolerance <= x && x <= y + tolerance, type);
  }
}

// |a| <= b, written as a whole integer word; the type is left as it was.
void dans_bande(int32_t a, int32_t b, int32_t* type) {
  if (branche_reelle(type)) {
    resultat_entier(std::fabs(reel(a)) <= reel(b) ? 1 : 0);
  } else {
    const int64_t x = a;
    resultat_entier((x < 0 ? -x : x) <= b ? 1 : 0);
  }
}

}  // namespace

void enregistre_fonctions_comparaisons(fonction_integree* table) {
  table[80] = comparaison<relation::superieur>;
  table[81] = comparaison<relation::egal>;
  table[82] = comparaison<relation::inferieur>;
  table[83] = comparaison<relation::superieur_egal>;
  table[84] = comparaison<relation::inferieur_egal>;
  table[85] = comparaison<relation::different>;
  table[86] = egal_a_pres<1>;
  table[87] = egal_a_pres<2>;
  table[88] = egal_a_pres<5>;
  table[89] = egal_a_pres<10>;
  table[97] = dans_bande;
}
