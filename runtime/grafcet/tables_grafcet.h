#pragma once
// The run tables of GRAFCET evolution. They belong to the run thread (Run fills
// them before the thread starts); the editor's check never touches them.
#include <cstdint>

#include "runtime/grafcet/grille_grafcet.h"
#include "enregistrements/operande.h"

constexpr int max_etapes_actives = 32;
constexpr int max_transitions_validees = 32;

// Source of an enabled transition once it is no longer waiting on a step.
enum : int32_t { SOURCE_FRANCHIE = -1, SOURCE_ABANDONNEE = -2 };

struct transition_validee {
  int32_t page, colonne, rangee;
  int32_t source;  // the step that enabled it, or SOURCE_FRANCHIE / SOURCE_ABANDONNEE
};

struct tables_grafcet {
  position_case index_etapes[nombre_etapes_grafcet];  // by step number
  int32_t etapes_actives[max_etapes_actives] = {};
  int32_t nombre_actives = 0;
  transition_validee transitions_validees[max_transitions_validees] = {};
  // The receptivity operand of each entry, inside the project block.
  const operande* receptivites_validees[max_transitions_validees] = {};
  int32_t nombre_validees = 0;
};

// Both lists emptied (the step index stays).
void vide_listes_grafcet();
