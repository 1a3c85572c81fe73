#include "synoptic/fenetres/grille_points.h"

#include "platform/qt/dc.h"

void trace_grille_points(platform::Dc& dc, int gauche, int haut, int droite, int bas, int pas, uint32_t couleur) {
  if (pas <= 0) return;
  auto premier = [pas](int v) { return v <= 0 ? 0 : (v + pas - 1) / pas * pas; };
  for (int y = premier(haut); y < bas; y += pas)
    for (int x = premier(gauche); x < droite; x += pas) dc.set_pixel(x, y, couleur);
}
