#pragma once
// The part of a turned bitmap that can reach the page: a tilted tank or a
// turned table far larger than the page is drawn only where it can show.
#include <cstdint>

struct partie_bitmap {
  int64_t x = 0, y = 0, largeur = 0, hauteur = 0;  // in the bitmap
  bool vide() const { return largeur <= 0 || hauteur <= 0; }
};

struct rect_clip {
  int64_t gauche, haut, droite, bas;  // [gauche, droite) x [haut, bas)
};

// A bitmap of largeur x hauteur pixels stretched at (x0, y0), turned by `angle`
// degrees (clockwise on the screen) about (cx, cy): the pixels of it that can
// land in the clip rectangle, with a margin of 2 pixels all round.
partie_bitmap partie_visible(int64_t largeur, int64_t hauteur, int64_t x0, int64_t y0, int64_t cx, int64_t cy,
                             double angle, const rect_clip& clip);
