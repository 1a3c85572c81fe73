#pragma once
#include "shell/demarrage/programme_en_cours.h"

// Indexes of the 16 standard colours, named as the SYS_COLOR_ variables.
enum couleur_standard : int {
  BLACK, D_BLUE, D_GREEN, M_BLUE, ORANGE, VIOLET, BEIGE, L_GRAY,
  D_GRAY, BLUE, L_GREEN, L_BLUE, RED, MAGENTA, YELLOW, WHITE
};

extern const COLORREF couleurs_standard[16];
extern const char* const noms_couleurs_standard[16];

// Entries 0..15 the standard colours, 16..31 zero until a project or the
// preferences load the custom colours.
void remplit_palette();

inline int rouge(COLORREF c) { return static_cast<int>(c & 0xFF); }
inline int vert(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int bleu(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
inline COLORREF rgb(int r, int g, int b) {
  return static_cast<COLORREF>(r & 0xFF) | static_cast<COLORREF>(g & 0xFF) << 8 | static_cast<COLORREF>(b & 0xFF) << 16;
}

// The palette entry nearest to a colour value (smallest RGB distance; the lower
// index on a tie).
int couleur_palette_proche(COLORREF c);
