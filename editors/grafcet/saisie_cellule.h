#pragma once
// What the cell dialog makes of the typed text: a step number or step symbol
// for steps and jumps, a receptivity for a transition.
#include <string>

#include "editors/grafcet/etapes_utilisees.h"

enum class issue_saisie_cellule {
  acceptee,
  refusee,          // the codec said why; the operand is as before
  etape_existante,  // "Existing Step" given; the old number kept
};

// Reads `texte` into the cell (a copy of the grid cell). For a step, the used
// flags follow the new number once it is accepted.
issue_saisie_cellule valide_saisie_cellule(case_grafcet& c, std::string texte, etapes_utilisees& etapes);
