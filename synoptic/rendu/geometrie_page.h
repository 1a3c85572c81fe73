#pragma once
// The coordinate model of a page window: client area, zoom and back buffer.
// One scale, `echelle` (page pixels per client pixel), sizes the back buffer and
// maps clicks, so a fitted page and its clicks always agree.
#include <cstdint>

struct geometrie_page {
  int32_t zoom = 100;  // percent, 50..200
  float echelle = 1.0f;
  bool zoom_100 = true;
  int32_t largeur_client = 0, hauteur_client = 0;
  int32_t largeur_tampon = 0, hauteur_tampon = 0;
};

constexpr int32_t zoom_minimum = 50, zoom_maximum = 200;

// Zoom changed by delta within 50..200; echelle = 100 / zoom; the back buffer
// sized from the client size.
void applique_zoom_geometrie(geometrie_page& g, int32_t delta);
// The fit of Setup: scale s, zoom = 100 / s truncated, the back buffer client x s.
void applique_echelle(geometrie_page& g, float s);
// Back buffer = client x echelle, truncated, at least 1 x 1.
void dimensionne_tampon(geometrie_page& g);

struct point_page {
  int32_t x, y;
};
// A client point in back-buffer coordinates.
point_page client_vers_tampon(const geometrie_page& g, int32_t x, int32_t y);
