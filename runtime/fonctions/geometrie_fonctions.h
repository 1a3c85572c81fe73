#pragma once
// GetSX .. GetBottomY: one value of an object's geometry.
#include <cstdint>

// Points A and B and the drawn bounding rectangle of an object as the synoptic
// page window lays it out.
struct geometrie_dessin {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
};

// Codes 110..119 of an object laid out on the page.
int32_t valeur_geometrie(int code, const geometrie_dessin& g);
// Codes 110..119 of a VIDEO object from its viewer's x, y, width and height.
int32_t valeur_geometrie_video(int code, int32_t x, int32_t y, int32_t largeur, int32_t hauteur);
