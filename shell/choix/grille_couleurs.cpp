/*
 * Maps the chooser's 4 x 4 cells to client pixels and back, both from the same step, and adds the
 * offset of the half shown to each hit.
 */
#include "shell/choix/grille_couleurs.h"

namespace {
constexpr int marge = 7;
}

int demi_palette = 0;

void bascule_demi_palette() { demi_palette = demi_palette == 0 ? 16 : 0; }

int pas_case_couleur(int hauteur_client) { return (hauteur_client - 20) / 4; }

case_couleur case_de(int rangee, int colonne, int hauteur_client) {
  const int s = pas_case_couleur(hauteur_client);
  return {marge + colonne * s, marge + rangee * s, s - 2};
}

std::optional<int> indice_sous(int x, int y, int hauteur_client) {
  const int s = pas_case_couleur(hauteur_client);
  if (s <= 0) return std::nullopt;
  if (x <= marge || x >= 4 * s + marge || y <= marge || y >= 4 * s + marge) return std::nullopt;
  // Height 220 gives step 50, so point (60, 110) lies in column 1, row 2: index 9, or 25 with the
  // user's half shown.
  return demi_palette + (x - marge) / s + 4 * ((y - marge) / s);
}
