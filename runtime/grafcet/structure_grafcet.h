#pragma once
// What lies below a step or a transition, read from the cells alone. The walks
// change nothing: evolution activates and enables from what they return, and
// the editor's check counts from it.
#include <cstdint>

#include "runtime/grafcet/defauts_grafcet.h"
#include "runtime/grafcet/grille_grafcet.h"

// Below a step: the transitions reached on its link row.
struct aval_etape {
  bool derniere_rangee = false;  // a step in row 19 has nothing below
  int rangee_lien = 0;
  int lien = 1;  // 1 single, 2 double, above 2 mixed
  int nombre_transitions = 0;
  position_case transitions[colonnes_grafcet];
  int nombre_etapes = 0;        // steps met on the step's row along a double line
  bool etape_inactive = false;  // run mode: one of them is not active
  position_case numero_invalide;  // a step cell whose number is outside 0..31
  defaut_structure defaut = STRUCTURE_CORRECTE;
};

// In run mode (controle false) a double line is followed only up to its first
// inactive step; in check mode the activities are not read.
aval_etape structure_etape(const uint8_t* bloc, const position_case& etape, bool controle);

// Below a transition (or an origin link): the steps and destination links under
// its lower-edge line, and the transitions on its row along that line.
struct etape_trouvee {
  position_case cellule;
  int32_t numero;  // the step's own number, or a destination link's target
  uint8_t nature;
};

struct aval_transition {
  int lien = 1;  // 1 single, 2 double, 3 mixed
  int nombre_etapes = 0;
  etape_trouvee etapes[colonnes_grafcet];
  int nombre_transitions = 0;
  position_case numero_invalide;
};

aval_transition structure_transition(const uint8_t* bloc, const position_case& transition);

// The fault of a transition's structure, counting the cells found whose kind is
// in the mode mask (CASE_ETAPE | CASE_DESTINATION for a run).
defaut_structure defaut_transition(const aval_transition& a, uint8_t mode);

// The steps on the step's row joined to its link row y + 1 (no continuation
// cells skipped): the step itself on a single line, every step cell along the
// upper-edge line otherwise.
struct etapes_jointes {
  int nombre = 0;
  int32_t numeros[colonnes_grafcet] = {};
  position_case numero_invalide;
};
etapes_jointes etapes_au_dessus(const uint8_t* bloc, const position_case& etape);
