#pragma once
// Geometry of the process equipment (valves, three-way valves, pumps, motors,
// actuators and the surface) on the object's two stored corners, signed and
// never normalised: a mirrored object mirrors its drawing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "synoptic/dessin/geometrie_panneau.h"

// A closed triangle and the colour it is filled with: 0 the fill colour of the
// copy, k = 1..5 the animation colour k.
struct triangle_couleur {
  std::array<point_entier, 3> p;
  int couleur;
};

// VALVE_H_T1..VALVE_V_T2: the two triangles meeting at the centre.
std::array<point_entier, 4> corps_vanne(int type, const coins_objet& c);

// The actuator head of VALVE_H_T2 and VALVE_V_T2: a chord of the ellipse in
// `boite` from `debut` to `fin` (counter-clockwise) and the stem.
struct tete_vanne {
  rectangle_entier boite;
  point_entier debut, fin;
  trait tige;
};
tete_vanne geometrie_tete_vanne(int type, const coins_objet& c);

// The opening state 0..4 of a three-way valve, from the value the animation leaves.
int position_3v(float valeur_2);
// VALVE_H_3V, VALVE_V_3V: outer port, its inset, the two other ports.
std::array<triangle_couleur, 4> triangles_3v(int type, const coins_objet& c, int position);

// PUMP_T1: the base and the eye.
struct pompe_t1 {
  rectangle_entier socle, oeil;
};
pompe_t1 geometrie_pompe_t1(const coins_objet& c);
// PUMP_TB, PUMP_LR: the outlet arrow, apex first.
std::array<point_entier, 3> fleche_pompe(int type, const coins_objet& c);
// PUMP_T2, PUMP_T3: outlet, foot (PUMP_T2 only) and body.
struct pompe_centrifuge {
  rectangle_entier sortie, corps;
  std::array<point_entier, 3> pied;
};
pompe_centrifuge geometrie_pompe_centrifuge(const coins_objet& c);

// PIPE_2, PIPE_4: the size of the corner ellipse.
int32_t rayon_tuyau(const coins_objet& c);

// MOTOR_LR (501) and MOTOR_TB (502): two caps, shaft, body, and the fins, one
// every 6 pixels: a fin at position `debut` + 6 i (y for 501, x for 502) while
// below `fin`, drawn from `bord_1` to `bord_2` across.
struct moteur_couche {
  rectangle_entier calotte_1, arbre, calotte_2, corps;
  int32_t debut, fin;
  int32_t bord_1, bord_2;
};
moteur_couche geometrie_moteur(int type, const coins_objet& c);
constexpr int pas_ailettes = 6;

// ACTUATOR_TB, ACTUATOR_LR at a stroke of L percent (negative while moving back).
struct verin {
  int32_t piston;  // y for 800, x for 801
  rectangle_entier chambre_sortie, chambre_rentree;
  std::array<point_entier, 4> tige;
  int couleur_sortie, couleur_rentree;  // 0 the fill colour, else animation colour 1 or 2
};
verin geometrie_verin(int type, const coins_objet& c, int32_t course);

// SURFACE: the area (w - pen) v v (h - pen) of a ratio v.
double aire_surface(const coins_objet& c, int epaisseur, double ratio);
// Its text: the format with the rounded area when the display base (trunc of
// `valeur_2`) is not 0, with the real area otherwise.
std::string texte_aire(std::string_view format, float base, double aire);
