#pragma once
// The colour chooser's 4 x 4 grid over one half of the 32-colour palette.
#include <optional>

// The half shown (0 the standard colours, 16 the user's), one value for the
// whole program, kept from one opening of the chooser to the next.
extern int demi_palette;
void bascule_demi_palette();

// Side of a cell's step for a client height: (height - 20) / 4.
int pas_case_couleur(int hauteur_client);
// The square of cell (row, column), each 0..3: left, top and side.
struct case_couleur {
  int gauche, haut, cote;
};
case_couleur case_de(int rangee, int colonne, int hauteur_client);
// The palette index under a client point, nothing on the margin or past the grid.
std::optional<int> indice_sous(int x, int y, int hauteur_client);
