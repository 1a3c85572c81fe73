/*
 * Converts between pixel coordinates and GRAFCET cells: the cell side and origin from the view
 * size, then the cells under a point or a dragged rectangle.
 */
#include "editors/grafcet/geometrie_grafcet.h"

#include <algorithm>

#include "enregistrements/bloc_projet.h"

geometrie_grafcet geometrie_vue(int largeur, int hauteur) {
  geometrie_grafcet g;
  // One column and one row more than the page leave a margin around it.
  g.cote = std::max(1, std::min((largeur - 20) / (colonnes_grafcet + 1), (hauteur - 20) / (rangees_grafcet + 1)));
  g.origine_y = (hauteur - rangees_grafcet * g.cote) / 2 - 10;
  g.origine_x = (largeur - colonnes_grafcet * g.cote) / 2;
  return g;
}

point_grafcet point_borne(const geometrie_grafcet& g, point_grafcet p) {
  p.x = std::clamp(p.x, g.origine_x - 1, g.origine_x + (colonnes_grafcet + 1) * g.cote + 1);
  p.y = std::clamp(p.y, g.origine_y - 1, g.origine_y + (rangees_grafcet + 1) * g.cote + 1);
  return p;
}

// Division truncates toward zero, so a point less than one cell left of the origin still falls in
// column 0.
int32_t colonne_du_point(const geometrie_grafcet& g, int32_t x) { return (x - g.origine_x) / g.cote; }
int32_t rangee_du_point(const geometrie_grafcet& g, int32_t y) { return (y - g.origine_y) / g.cote; }

selection_cases cellule_cliquee(const geometrie_grafcet& g, point_grafcet p) {
  return selection_cases::cellule(std::max(0, p.x - g.origine_x) / g.cote, std::max(0, p.y - g.origine_y) / g.cote);
}

selection_cases cellules_glissees(const geometrie_grafcet& g, point_grafcet a, point_grafcet b) {
  const int32_t gauche = std::min(a.x, b.x), droite = std::max(a.x, b.x);
  const int32_t haut = std::min(a.y, b.y), bas = std::max(a.y, b.y);
  const int32_t s = g.cote;
  // Adding one side before dividing rounds the first edge up, and subtracting one rounds the last
  // edge down: with side 20 and origin 0, x from 5 to 70 gives columns 1 to 2.
  return {std::max(0, gauche + s - g.origine_x) / s, std::max(0, droite - g.origine_x - s) / s,
          std::max(0, haut + s - g.origine_y) / s, std::max(0, bas - g.origine_y - s) / s};
}
