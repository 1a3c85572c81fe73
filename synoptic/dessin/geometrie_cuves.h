#pragma once
// Geometry of the tanks on their two stored corners, signed and never
// normalised: the vessel outline, the liquid polygon for a level in percent,
// and the line that closes the open side. The tilted tank is worked out in the
// coordinates of its own bitmap, whose top-left pixel is the origin.
#include <array>
#include <cstdint>

#include "synoptic/dessin/geometrie_panneau.h"

struct trace_cuve {
  std::array<point_entier, 4> contour;  // polyline, open side between the last and first point
  point_entier coin;                    // the outline's end pixel, set when the pen shows
  bool liquide = false;
  std::array<point_entier, 4> liquide_points;
  trait fermeture;  // closes the open side
};

// TANK_H_T1..T3 (600-602) upright, open at the top; TANK_V_T1..T3 (603-605)
// lying, open on the right. `niveau` is trunc(valeur_1).
trace_cuve geometrie_cuve(int type, const coins_objet& c, int32_t niveau);

// TANK_TETA (606) in a bitmap of (w+2) x (h+2): walls leaning inwards by the
// form angle; the liquid from the volume, its maximum and the shape terms that
// the preparation leaves in valeur_1..valeur_3.
struct termes_cuve_inclinee {
  int32_t angle_forme = 0;  // degrees
  double volume = 0, volume_max = 0;
  double v1 = 0, v2 = 0, v3 = 0;
};
trace_cuve geometrie_cuve_tournee(int32_t w, int32_t h, const termes_cuve_inclinee& t);
