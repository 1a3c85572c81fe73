/*
 * Holds the 16 standard colours and their names, and fills or searches the running program's
 * palette.
 */
#include "shell/palette.h"
#include "shell/demarrage/programme_en_cours.h"

// Values use the layout rouge, vert and bleu read, with red in the low byte, so 0x0000FF at index
// 12 is RED.
const COLORREF couleurs_standard[16] = {
    0x000000, 0x800000, 0x008000, 0xFF9400, 0x0080FF, 0xC80096, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

const char* const noms_couleurs_standard[16] = {
    "BLACK", "D_BLUE", "D_GREEN", "M_BLUE", "ORANGE", "VIOLET", "BEIGE", "L_GRAY",
    "D_GRAY", "BLUE", "L_GREEN", "L_BLUE", "RED", "MAGENTA", "YELLOW", "WHITE"};

void remplit_palette() {
  for (int i = 0; i < taille_palette; ++i) programme().palette[i] = i < 16 ? couleurs_standard[i] : 0;
}

int couleur_palette_proche(COLORREF c) {
  int meilleur = 0;
  long distance_min = -1;
  for (int i = 0; i < taille_palette; ++i) {
    // Each channel differs by at most 255, so the sum of squares stays below 195076 and fits a
    // long.
    const long dr = rouge(c) - rouge(programme().palette[i]), dv = vert(c) - vert(programme().palette[i]), db = bleu(c) - bleu(programme().palette[i]);
    const long d = dr * dr + dv * dv + db * db;
    // distance_min starts at -1 so that entry 0 is taken first; the strict comparison keeps the
    // lower index on a tie.
    if (distance_min < 0 || d < distance_min) {
      distance_min = d;
      meilleur = i;
    }
  }
  return meilleur;
}
