#pragma once
// Structure faults of GRAFCET pages and their journal lines.
#include "runtime/grafcet/grille_grafcet.h"

enum defaut_structure : int {
  STRUCTURE_CORRECTE,
  MELANGE_ET_OU,
  TROP_DE_TRANSITIONS,
  TROP_D_ETAPES,
  TRANSITION_MANQUANTE,
  ETAPE_MANQUANTE,
  NUMERO_ETAPE_INVALIDE,  // a damaged page: a step number outside 0..31
};

const char* texte_defaut(defaut_structure d);

// "Grafcet:" / "<fault> (P=%d, X=%d, Y=%d)" in red.
void signale_defaut(defaut_structure d, const position_case& cellule);
