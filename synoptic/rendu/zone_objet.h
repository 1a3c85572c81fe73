#pragma once
// The zone an object covers in back-buffer coordinates, the reference point of
// a picture and the rotation of a point.
#include <algorithm>
#include <cstdint>

#include "synoptic/rendu/contexte_rendu.h"

struct rect_zone {
  int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
};

enum forme_zone : int { zone_defaut = 1, zone_courbe = 2, zone_tournee = 3 };

// Moves the copy's corners by the scroll offset and stores its zone; returns
// the shape code.
int zone_objet(const contexte_rendu& contexte, objet_ima_dyn& copie, rect_zone& zone);

// Point code trunc(valeur_1): 1..8 the corners and middles clockwise from A, else the centre.
int point_reference(const objet_ima_dyn& copie, int32_t& x, int32_t& y);

// Turns (x, y) about (cx, cy) by -angle degrees (counter-clockwise on the
// screen), truncated; false and unchanged while the graphics layer is down.
bool tourne_point(const contexte_rendu& contexte, int32_t& x, int32_t& y, int32_t cx, int32_t cy, float angle);

rect_zone zone_de(const objet_ima_dyn& copie);
void zone_vers(objet_ima_dyn& copie, const rect_zone& zone);
// Strict overlap on all four sides.
inline bool zones_se_coupent(const rect_zone& a, const rect_zone& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}
// Smallest left and top, largest right and bottom.
inline rect_zone reunion(const rect_zone& a, const rect_zone& b) {
  return {std::min(a.gauche, b.gauche), std::min(a.haut, b.haut), std::max(a.droite, b.droite), std::max(a.bas, b.bas)};
}
