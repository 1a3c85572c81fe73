#pragma once
// Geometry of the robot arm (ROBOT) and of the two-position distributor symbol
// (DISTRIB_T1) on their two stored corners, signed and never normalised.
#include <array>
#include <cstdint>
#include <optional>

#include "synoptic/dessin/geometrie_panneau.h"

struct bras_robot {
  int32_t m = 0;  // the smaller of w and h
  point_entier epaule, coude, outil;
  rectangle_entier colonne, socle, rotule_epaule, rotule_coude;
  std::array<trait, 2> premier_bras;   // the two tapering edges
  trait second_bras;                   // its first edge
  std::array<point_entier, 3> bout;    // its second edge, closed across the tool end
};

// The arm for the first arm's angle and the second arm's absolute angle, in
// degrees; nothing when the corners are not ordered the same way in x and y.
std::optional<bras_robot> geometrie_robot(const coins_objet& c, float angle_1, float angle_2);

// One primitive of a line drawing: a rectangle (two corners), a line or a polyline.
struct element_trace {
  enum genre_element { rectangle, ligne, polyligne };
  genre_element genre = ligne;
  std::array<point_entier, 5> points{};
  int n = 0;
};

// DISTRIB_T1 in drawing order: the two squares, their border, the two controls,
// the crossing paths of the left square and the straight ones of the right.
constexpr int elements_distributeur = 15;
std::array<element_trace, elements_distributeur> symbole_distributeur(const coins_objet& c);
