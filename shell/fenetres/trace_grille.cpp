/*
 * Draws grids on a Dc: solid lines at both steps, or single dots at one step. The line version
 * restores the caller's pen when done.
 */
#include "shell/fenetres/trace_grille.h"

#include "platform/qt/dc.h"

void trace_grille(platform::Dc& dc, int gauche, int haut, int droite, int bas, int pas_x, int pas_y,
                  uint32_t couleur) {
  if (pas_x <= 0 || pas_y <= 0) return;
  const platform::Pen ancien = dc.select_pen({platform::ps_solid, 1, couleur});
  // Each line includes its end pixel, so that the last corner is drawn too.
  for (int x = gauche; x <= droite; x += pas_x) {
    dc.move_to(x, haut);
    dc.line_to(x, bas + 1);
  }
  for (int y = haut; y <= bas; y += pas_y) {
    dc.move_to(gauche, y);
    dc.line_to(droite + 1, y);
  }
  dc.select_pen(ancien);
}

void trace_grille_points(platform::Dc& dc, int gauche, int haut, int droite, int bas, int pas, uint32_t couleur) {
  if (pas <= 0) return;
  // Dots start one step inside the rectangle: left 0, step 10 and right 30 give x = 10, 20, 30.
  for (int y = haut + pas; y <= bas; y += pas)
    for (int x = gauche + pas; x <= droite; x += pas) dc.set_pixel(x, y, couleur);
}
