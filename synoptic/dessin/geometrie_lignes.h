#pragma once
// Geometry of the line objects on their two corners A and B, signed and never
// normalised: the quarter circles (LINE_CNEG, LINE_CPOS), the quarter ellipse
// (LINE_ELLIPSE), the dimension line (MEASURE) and the Bezier line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "synoptic/dessin/geometrie_panneau.h"

// A quarter circle from A to B drawn by AngleArc: a line from `depart` to the
// arc's start, then 90 degrees counter-clockwise from `debut` degrees.
struct arc_quart {
  bool point_seul = false;  // A = B: one pixel at A
  point_entier centre;
  int32_t rayon = 0;
  double debut = 0;
  point_entier depart;
};
// `cote` -1 for LINE_CNEG, +1 for LINE_CPOS.
arc_quart geometrie_arc_quart(int cote, const coins_objet& c);

// A quarter ellipse whose semi-axes end in A and B: the counter-clockwise Arc
// over `boite` from `debut` to `fin`, or a straight line A to B when the object
// is flat.
struct arc_ellipse {
  bool droit = false;
  rectangle_entier boite;
  point_entier debut, fin;
};
arc_ellipse geometrie_arc_ellipse(const coins_objet& c);

// The format and the arrow flags that a MEASURE's label encodes: bit 0 the
// arrow at A, bit 1 at B, above 7 an integer. A label starting with '-' drops
// the first arrow, one ending with '-' the second.
struct format_mesure {
  std::string format;
  int drapeaux = 0;
};
format_mesure derive_format_mesure(std::string_view libelle);

struct cote_mesure {
  bool horizontale = false;
  point_entier milieu;
  int32_t epaisseur = 0;  // t: the height of a horizontal measure, the width of a vertical one
  int32_t longueur = 0;   // w or h, signed: the length measured
  trait ligne;            // its end pixel is set as well
  std::array<point_entier, 3> fleche_a, fleche_b;
};
cote_mesure geometrie_mesure(const coins_objet& c);

// The length shown: ratio x length printed with the format, as an integer
// (rounded by 0.1 away from zero) when the flags are above 7.
std::string texte_mesure(const format_mesure& f, float ratio, int32_t longueur);

// LINE_BEZIER: the four control points from the offsets of its first four
// variables, and the two handle marks halfway along its offsets.
struct courbe_bezier {
  std::array<point_entier, 4> points;
  point_entier poignee_a, poignee_b;
};
courbe_bezier geometrie_bezier(const coins_objet& c, const std::array<int32_t, 4>& decalages);
