#pragma once
// The selection decisions of the mouse on a page being edited: what a left
// press takes hold of, and what a rubber band selects. Back-buffer coordinates,
// the working copies prepared (their zones known).
#include <cstdint>

struct etat_page;

struct touches_souris {
  bool shift = false, ctrl = false, alt = false;
};

// Operations of a press: -1 rubber band, 1 move, 2 point B, 3 point A.
enum operation_souris : int { operation_aucune = 0, operation_bande = -1, operation_deplace = 1,
                              operation_point_b = 2, operation_point_a = 3 };

// The 6 x 6 handle square about the mouse point (x, y) holds the corner (cx, cy).
bool sous_poignee(int32_t cx, int32_t cy, int32_t x, int32_t y);

// Marks every object of the group (mark 1) and counts them into nb_selection.
void selectionne_groupe(etat_page& etat, const uint8_t* bloc, int groupe);

// Left press at (x, y): decides the operation and leaves the marks as the drag
// wants them (2 for the objects being moved, none for a rubber band).
int presse_edition(etat_page& etat, const uint8_t* bloc, int32_t x, int32_t y, const touches_souris& touches,
                   bool mode_groupe);

// Release of a rubber band from (x0, y0) to (x1, y1): the objects handled alone
// lying wholly inside are selected, a frame bringing its group.
void selectionne_bande(etat_page& etat, const uint8_t* bloc, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       bool mode_groupe);

// End of a press: every marked object becomes selected (mark 1); returns their count.
int fixe_selection(etat_page& etat);
