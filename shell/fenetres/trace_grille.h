#pragma once
// The two grids the windows draw: lines (chart, cell selections) and dots
// (page editors, the grid chooser's example).
#include <cstdint>

namespace platform {
class Dc;
}

// Vertical lines at x = left, left + step x, ... while x <= right, from top to
// bottom; horizontal lines at y = top, top + step y, ... while y <= bottom,
// from left to right, both ends included; a 1-pixel solid pen of the colour.
// Steps below 1 draw nothing.
void trace_grille(platform::Dc& dc, int gauche, int haut, int droite, int bas, int pas_x, int pas_y,
                  uint32_t couleur);
// One pixel of the colour at every (left + i step, top + j step), i and j from
// 1, inside the rectangle (x <= right, y <= bottom). A step below 1 draws nothing.
void trace_grille_points(platform::Dc& dc, int gauche, int haut, int droite, int bas, int pas, uint32_t couleur);
