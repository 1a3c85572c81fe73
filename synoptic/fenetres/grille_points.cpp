#include "synoptic/fenetres/grille_points.h"

#include "shell/fenetres/trace_grille.h"

void trace_grille_page(platform::Dc& dc, int gauche, int haut, int droite, int bas, int pas, uint32_t couleur) {
  if (pas <= 0) return;
  auto premier = [pas](int v) { return v <= 0 ? 0 : (v + pas - 1) / pas * pas; };
  // The dot grid starts one step before the first node of the zone.
  trace_grille_points(dc, premier(gauche) - pas, premier(haut) - pas, droite - 1, bas - 1, pas, couleur);
}
