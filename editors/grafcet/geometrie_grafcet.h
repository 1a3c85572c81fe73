#pragma once
// Where the cells of a GRAFCET page lie in the window: the side of a cell and
// the corner of column 0, row 0, and the cells under points and rectangles.
#include <cstdint>

#include "editors/grafcet/selection_cases.h"

struct geometrie_grafcet {
  int32_t cote = 1;  // side of a cell in pixels
  int32_t origine_x = 0, origine_y = 0;
};

// From the view area's size: the 26 x 20 cells centred, with room for one more
// column and row. A view too small for one pixel a cell still gets 1.
geometrie_grafcet geometrie_vue(int largeur, int hauteur);

struct point_grafcet {
  int32_t x = 0, y = 0;
};

// The point held inside the grid extended by one cell to the right and below.
point_grafcet point_borne(const geometrie_grafcet& g, point_grafcet p);

// Column and row of a point, as they fall (not clamped to the page).
int32_t colonne_du_point(const geometrie_grafcet& g, int32_t x);
int32_t rangee_du_point(const geometrie_grafcet& g, int32_t y);

// The cell a click selects (left of or above the grid counts as 0).
selection_cases cellule_cliquee(const geometrie_grafcet& g, point_grafcet p);

// The cells wholly inside a dragged rectangle (corners in any order).
selection_cases cellules_glissees(const geometrie_grafcet& g, point_grafcet a, point_grafcet b);

// Pixel corner of a cell.
inline int32_t gauche_colonne(const geometrie_grafcet& g, int32_t colonne) { return colonne * g.cote + g.origine_x; }
inline int32_t haut_rangee(const geometrie_grafcet& g, int32_t rangee) { return rangee * g.cote + g.origine_y; }
