#pragma once
// Geometry of the mechanisms on their two stored corners: the crank and rod,
// the quarter-circle link and the hinge of two equal bars.
#include <cstdint>
#include <optional>

#include "synoptic/dessin/geometrie_panneau.h"

// ROD_CRANK (1350): `angle` the crank's in degrees; `bielle` the rod's angle in
// radians that the animation leaves when the output variables are in use.
struct bielle_manivelle {
  rectangle_entier disque;
  point_entier centre, maneton, coulisseau;  // O, K, S
};
bielle_manivelle geometrie_bielle(const coins_objet& c, double angle, std::optional<double> bielle);

// LINK_CURVE (1352): AngleArc from A around the centre, sweeping 90 degrees.
struct arc_liaison {
  point_entier centre;
  int32_t rayon = 0;
  double depart = 0;  // degrees, a whole number
};
arc_liaison geometrie_liaison_courbe(const coins_objet& c);

// HINGE (1353) for the bars' length `longueur`: the knee, a straight line, or
// bars too short (the 10-pixel circle at the middle and the distance to write back).
struct genouillere {
  enum forme_t { coude, droite, trop_courte } forme = droite;
  point_entier genou;     // coude
  point_entier milieu;    // trop_courte: the circle's corner
  int32_t distance = 0;   // trop_courte: trunc of the distance between the ends
};
genouillere geometrie_genouillere(const coins_objet& c, double longueur);
