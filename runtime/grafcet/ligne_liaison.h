#pragma once
// The columns that one horizontal link line joins on a row.
#include <cstdint>

#include "runtime/grafcet/grille_grafcet.h"

enum bord_liaison { BORD_HAUT, BORD_BAS };

struct colonnes_reliees {
  int nombre = 0;
  int8_t colonnes[colonnes_grafcet] = {};
};

// From the starting column, first rightwards then leftwards: the walk goes on to
// the next column while the half of the current cell that faces it and the half
// of the next cell that faces back both carry the code, on the given edge of the
// row. The starting column comes first, once.
colonnes_reliees ligne_reliee(const uint8_t* bloc, int page, int rangee, int colonne, bord_liaison bord, int code);

// The link kind of an edge: its two halves OR-ed, 0 counting as a single line:
// 1 single, 2 double, 3 both (a fault).
int type_liaison(const case_grafcet& c, bord_liaison bord);
