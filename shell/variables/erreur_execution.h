#pragma once
// The run-time error code of the thread that evaluates: a built-in or an access
// stores a code here and carries on; the interpreter reports and clears it.
// Thread-local, so that a bad index met while the GUI thread draws or edits is
// never reported as a fault of the run thread.
#include <cstdint>

extern constinit thread_local int32_t erreur_execution;

enum : int32_t {
  ERREUR_AUCUNE = 0,
  ERREUR_DOMAINE = 1,
  ERREUR_APPEL = 2,
  ERREUR_INDICE = 3,
  ERREUR_DIVISION_ZERO = 4,
  ERREUR_TYPE_VARIABLE = 5,
  ERREUR_DEPASSEMENT = 8,
  ERREUR_INSTRUCTION_INCONNUE = 9,
  ERREUR_BASE_TEMPS = 10,
  ERREUR_BOITE = 11,
};

// A variable index outside 0..31 ("INDICE").
constexpr int32_t erreur_indice = ERREUR_INDICE;

// The names of the codes 0 to 11.
constexpr int nombre_noms_erreurs = 12;
extern const char* const noms_erreurs[nombre_noms_erreurs];
