/*
 * Holds the dispatch table of built-ins and the accumulator each thread uses for results.
 * table_fonctions_init clears the table and lets each family fill its codes, then appelle_fonction
 * resets the accumulator and calls the entry for a code.
 */
#include "runtime/fonctions/table_fonctions.h"

#include "runtime/fonctions/fonctions_familles.h"

fonction_integree table_fonctions[nombre_codes_fonctions];
constinit thread_local int32_t accu_calcul = 0;

void table_fonctions_init() {
  // Codes no family registers stay null, so appelle_fonction reports false for them.
  for (fonction_integree& f : table_fonctions) f = nullptr;
  enregistre_fonctions_arithmetiques(table_fonctions);
  enregistre_fonctions_logiques(table_fonctions);
  enregistre_fonctions_trigonometriques(table_fonctions);
  enregistre_fonctions_exponentielles(table_fonctions);
  enregistre_fonctions_comparaisons(table_fonctions);
  enregistre_fonctions_conversions(table_fonctions);
  enregistre_fonctions_physiques(table_fonctions);
  enregistre_fonctions_systeme(table_fonctions);
  enregistre_fonctions_boites(table_fonctions);
}

bool appelle_fonction(int code, int32_t a, int32_t b, int32_t* type) {
  // The accumulator is cleared before the code is checked, so an unknown code or a built-in that
  // refuses its operands leaves 0.
  accu_calcul = 0;
  if (code < 0 || code >= nombre_codes_fonctions || table_fonctions[code] == nullptr) return false;
  table_fonctions[code](a, b, type);
  return true;
}
