#pragma once
// The tools of the GRAFCET editor and what they make of a cell: the placing
// tools' new cells, the link-down line, and the AND / OR lines between a
// first and a second click.
#include <cstdint>

#include "editors/grafcet/etapes_utilisees.h"

enum outil_grafcet : int32_t {
  OUTIL_SELECTION = -1, OUTIL_ETAPE_INITIALE = 0, OUTIL_ETAPE = 1, OUTIL_TRANSITION = 2, OUTIL_DESTINATION = 3,
  OUTIL_ORIGINE = 4, OUTIL_ET = 5, OUTIL_OU = 6, OUTIL_LIEN_BAS = 7
};
constexpr bool outil_place_cellule(int32_t outil) { return outil >= OUTIL_ETAPE_INITIALE && outil <= OUTIL_ORIGINE; }
// The kind a placing tool gives: 2 << tool (an initial step is stored as 0x06).
constexpr uint8_t genre_outil(int32_t outil) { return static_cast<uint8_t>(2 << outil); }

// Sets a cell to a kind (0 empties it and frees a step's number). A new step
// is proposed the number after the highest used one, marked used only when
// its dialog is confirmed. False, the cell unchanged, when a step is asked and
// all 32 numbers are used.
bool init_cellule(case_grafcet& c, uint8_t genre, etapes_utilisees& etapes);

// Link down on a cell: an empty cell becomes a vertical continuation. True
// when it changed.
bool lien_bas(case_grafcet& c);

struct clic_cellule {
  int32_t colonne = -1, rangee = 0;  // column -1: none
};

// AND (OUTIL_ET) or OR (OUTIL_OU) between the first click (upper cell) and the
// second (one row below, another column): the rule that the two kinds match
// draws its line on one edge of one row. False when the clicks or kinds match
// no rule ("Incorrect selections..").
bool liaison_et_ou(uint8_t* bloc, int page, int32_t outil, clic_cellule premier, clic_cellule second);
