/*
 * Keeps zoom percent, scale and back-buffer size in step: each setter derives one from the other
 * and resizes the buffer from the client size.
 */
#include "synoptic/rendu/geometrie_page.h"

#include <algorithm>

#include "shell/variables/conversion_reel.h"

void dimensionne_tampon(geometrie_page& g) {
  g.largeur_tampon = std::max(1, reel_vers_entier(g.largeur_client * g.echelle));
  g.hauteur_tampon = std::max(1, reel_vers_entier(g.hauteur_client * g.echelle));
}

void applique_zoom_geometrie(geometrie_page& g, int32_t delta) {
  g.zoom = std::clamp(g.zoom + delta, zoom_minimum, zoom_maximum);
  g.zoom_100 = g.zoom == 100;
  g.echelle = 100.0f / static_cast<float>(g.zoom);
  dimensionne_tampon(g);
}

void applique_echelle(geometrie_page& g, float s) {
  // A zero, negative or NaN scale becomes 1.
  if (!(s > 0.0f)) s = 1.0f;
  g.echelle = s;
  g.zoom_100 = s == 1.0f;
  // E.g. s = 1.25 gives zoom 80 and turns an 800 x 600 client into a 1000 x 750 buffer.
  g.zoom = reel_vers_entier(100.0f / s);
  dimensionne_tampon(g);
}

point_page client_vers_tampon(const geometrie_page& g, int32_t x, int32_t y) {
  return {reel_vers_entier(x * g.echelle), reel_vers_entier(y * g.echelle)};
}
