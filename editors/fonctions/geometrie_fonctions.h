#pragma once
// Where things stand on a function-block page: the cells of the 6 x 4 grid with
// a margin column on each side (PAGE IN left, PAGE OUT right), each block in the
// middle half of its cell, its ports astride its left and right edges, the
// route of a link, and the places of the run-time values.
#include <cstdint>
#include <vector>

#include "shell/codec/geometrie_simple.h"

struct geometrie_fonctions {
  int32_t largeur_cellule = 0, hauteur_cellule = 0;  // W, H
  int32_t decalage_x = 0, decalage_y = 0;            // W / 2, H / 2
};

// From the view area: W = width / 7, H = (height - 10) / 5.
geometrie_fonctions geometrie_de_vue(int largeur, int hauteur);

// The cell (column 0..5, row 0..3; -1 and 6 the margins) on screen.
rectangle_entier rect_cellule(const geometrie_fonctions& g, int colonne, int rangee);
// The frame of the block of a cell (column = cell / 4 - 1, row = cell mod 4).
rectangle_entier cadre_bloc(const geometrie_fonctions& g, int cellule);
// The drawing unit u = (H/2 + 1) / 6: the block's height in six.
int unite_bloc(const geometrie_fonctions& g);
// The bounding square of port p's circle (0..2 left edge, 3..5 right edge).
rectangle_entier rect_port(const geometrie_fonctions& g, int cellule, int port);

struct case_grille {
  int colonne = 0, rangee = 0;
};
// The cell under a pixel: clamped to the grid; with the margins the column may
// become -1 (left of the grid) or 6 (right of it).
case_grille cellule_sous_point(const geometrie_fonctions& g, int x, int y, bool marges);
// The port (0..5) of a block in that cell that a pixel of a port colour belongs to.
int port_sous_point(const geometrie_fonctions& g, const case_grille& c, int x, int y);

// The polyline of a link from output port 3 + k of the block in cell `source`
// to input port q of the block in cell `cible`.
std::vector<point_entier> trace_lien(const geometrie_fonctions& g, int source, int k, int cible, int q);

// Run-time values: the rectangle of input k's value and of output 3 + k's, and
// the lamp k of a Led block (its bounding square).
rectangle_entier rect_valeur_entree(const geometrie_fonctions& g, int cellule, int k);
rectangle_entier rect_valeur_sortie(const geometrie_fonctions& g, int cellule, int k);
rectangle_entier rect_lampe(const geometrie_fonctions& g, int cellule, int k);

// The selection from the band's corners (x1, y1)-(x2, y2), already ordered:
// the cell under a point, or over several cells only those wholly inside.
struct selection_cellules {
  int premiere_colonne = -1, derniere_colonne = -1, premiere_rangee = -1, derniere_rangee = -1;
  bool existe() const { return premiere_colonne >= 0 && derniere_colonne >= premiere_colonne &&
                               derniere_rangee >= premiere_rangee; }
  bool unique() const { return existe() && premiere_colonne == derniere_colonne && premiere_rangee == derniere_rangee; }
  bool contient(int colonne, int rangee) const {
    return existe() && colonne >= premiere_colonne && colonne <= derniere_colonne && rangee >= premiere_rangee &&
           rangee <= derniere_rangee;
  }
};
selection_cellules selection_de_bande(const geometrie_fonctions& g, int x1, int y1, int x2, int y2);
// The screen rectangle of a selection's cells.
rectangle_entier rect_selection(const geometrie_fonctions& g, const selection_cellules& s);
