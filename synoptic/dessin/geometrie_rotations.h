#pragma once
// Geometry of the turning objects on their two stored corners, signed and never
// normalised: the bars seen from the side, the dials, and the belt conveyors
// with their rollers, spokes and travelling cleats. Angles in degrees.
#include <array>
#include <cstdint>
#include <optional>

#include "synoptic/dessin/geometrie_panneau.h"

// ROTATE_T1 (1300), ROTATE_T2 (1301): the stem with the left end, and the right end.
struct barre_tournante {
  std::array<point_entier, 4> gauche;
  std::array<point_entier, 3> droite;
};
barre_tournante geometrie_barre_tournante(int type, const coins_objet& c, double angle);

// ROTATE_T3 (1302), ROTATE_T4 (1303): from the centre to the pointer's tip.
trait aiguille_cadran(const coins_objet& c, double angle);

// CONVEYOR_XY (1304) and CONVEYOR_TETA (1306): `angle` the rollers' angle, `diametre`
// the roller diameter d (valeur_2). Empty below 4 pixels: the forbidden mark.
struct convoyeur {
  int32_t D = 0;                    // trunc(d)
  point_entier c1, c2;              // roller centres
  point_entier rayon;               // spoke offset o
  point_entier normale;             // n, the belt's offset from the centre line
  std::array<trait, 2> bande;       // C1+n to C2+n, C1-n to C2-n
  std::array<trait, 2> taquets;     // the travelling cleats
};
std::optional<convoyeur> geometrie_convoyeur(int type, const coins_objet& c, double angle, double diametre);

// CONVEYOR_TETA: the product between p1 and p2 percent of the outer line, for a
// pen width `epaisseur`.
trait produit_convoyeur(const convoyeur& v, int32_t epaisseur, double p1, double p2);
