#pragma once
// The GRAFCET editor's check of the 8 pages: the structure below every step and
// transition, and the jumps (an origin link above step x numbered q must match a
// destination link numbered x below a transition of step q). It works from the
// cells and an index of its own: the run tables and the steps' values are never
// touched. The only change is the one the editor asks for: an empty cell's
// operand becomes "none".
#include <cstdint>

#include "runtime/grafcet/grille_grafcet.h"

struct resultat_controle {
  // A structure fault (already in the journal) or a step in row 19 ended the
  // visit at this cell, which the editor outlines; page -1 when none did.
  position_case cellule;
  bool derniere_rangee = false;
  // Without a stop: the first step number whose jump count is wrong, -1 when
  // every count is right.
  int etape_incorrecte = -1;
};

// `page_courante` names the page in "Grafcet Page %d OK".
resultat_controle verifie_structure(uint8_t* bloc, int page_courante);
