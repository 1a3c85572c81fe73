#pragma once
// The run-time error code of the program languages, 0 when no error is pending.
// Thread-local: a fault met while the GUI thread draws or edits must not count as
// a run-time error of the run thread, whose interpreters report and clear it.
#include <cstdint>

extern thread_local int32_t erreur_execution;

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

constexpr int nombre_noms_erreurs = 12;
extern const char* const noms_erreurs[nombre_noms_erreurs];
