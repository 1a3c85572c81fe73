#pragma once
// One GRAFCET cell drawn into a drawing context: its symbol, its edge links,
// its number and the symbol or receptivity text that runs into the empty cells
// on its right; while running, active steps in green, true receptivities in
// green and forced variables in red. The editor, the run thread and printing
// draw with it.
#include <cstdint>

#include "editors/grafcet/geometrie_grafcet.h"

namespace platform {
class Dc;
}

// What the drawing reads of the window: the page drawn, the cell size and the
// origin; and whether the application runs.
struct vue_cellules {
  const uint8_t* bloc = nullptr;
  int32_t page = 0;
  geometrie_grafcet geometrie;
  bool en_marche = false;
};

void case_grafcet_dessine(const vue_cellules& v, int colonne, int rangee, platform::Dc& dc);
