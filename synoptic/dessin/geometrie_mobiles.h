#pragma once
// Geometry of the mobiles on their two stored corners, signed and never
// normalised: level bars, the wagon and its load, the car, for a level P in
// percent (trunc(valeur_1)).
#include <array>
#include <cstdint>
#include <optional>

#include "synoptic/dessin/geometrie_panneau.h"

// MOBILE_RX (900) and MOBILE_RY (902): the bar over its track (the normalised
// rectangle), from the far edge when the level and the size differ in sign.
rectangle_entier barre_mobile(int type, const coins_objet& c, int32_t niveau);

// MOBILE_CHAR (901).
struct wagon {
  std::array<point_entier, 4> caisse;  // polyline open at the top
  std::optional<rectangle_entier> charge;
  std::optional<std::array<rectangle_entier, 2>> roues;
};
wagon geometrie_wagon(const coins_objet& c, int32_t niveau);

// MOBILE_CAR (905).
struct voiture {
  std::array<point_entier, 8> caisse;
  std::optional<std::array<rectangle_entier, 2>> roues;
};
voiture geometrie_voiture(const coins_objet& c);

// MOBILE_TTB (903) points up, MOBILE_TLR (906) right.
std::array<point_entier, 3> triangle_mobile(int type, const coins_objet& c);
