#pragma once
// Drawing a function-block page into a device context: the background and grid,
// each block with its label, option marks, ports and the lines of its links, the
// run-time values of one block, the XOR band of the mouse, the selection grid and
// the curve of a Curve block. The screen and the printer draw the same blocks.
#include <cstdint>

#include "editors/fonctions/edition_fonctions.h"
#include "editors/fonctions/geometrie_fonctions.h"
#include "enregistrements/bloc_fonction.h"
#include "platform/qt/dc.h"
#include "runtime/blocs/courbe_bloc.h"

// A palette entry as a colour value.
platform::ColorRef couleur_palette(int indice);

// One block at its place: nothing for a block of another page. `liens_indices`:
// the links hold block indexes (between Run and Stop), else cells.
void bloc_dessine(platform::Dc& dc, const geometrie_fonctions& g, const bloc_fonction* table, int nombre, int index,
                  bool liens_indices);

// The page `page` on a client area: white, the grid while editing, every block of
// that page. The table is read, never changed.
void page_dessine(platform::Dc& dc, const geometrie_fonctions& g, int largeur, int hauteur, const bloc_fonction* table,
                  int nombre, int32_t page, bool edition, bool liens_indices);

// The run-time values of one block (its lamps for a Led block).
void bloc_affiche(platform::Dc& dc, const geometrie_fonctions& g, const bloc_fonction& b);

// The rubber band or the link being drawn, in XOR: drawn twice it is gone.
void trace_bande(platform::Dc& dc, int x1, int y1, int x2, int y2, bool lien);

// Grid lines over the selected cells.
void trace_grille(platform::Dc& dc, const geometrie_fonctions& g, const selection_cellules& s, platform::ColorRef couleur);

// A port circle of a block, filled with a colour (the hover highlight).
void trace_port(platform::Dc& dc, const geometrie_fonctions& g, int cellule, int port, platform::ColorRef remplissage);

// The curve of a Curve block in the 640 x 350 diagram whose top-left corner is
// (x0, y0): a new sheet when asked, then the segment of each linked input.
void dessine_trace_courbe(platform::Dc& dc, int x0, int y0, const trace_courbe& c);
