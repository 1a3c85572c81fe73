#pragma once
// Geometry of the panel objects (lamps, arrows, switches, gauges, slider, push
// button, bar graph) on their two stored corners, signed and never normalised:
// integer divisions truncate toward zero, so a mirrored object mirrors its drawing.
#include <array>
#include <cstdint>
#include <optional>

#include "shell/codec/geometrie_simple.h"

struct coins_objet {
  int32_t xa = 0, ya = 0, xb = 0, yb = 0;
  int32_t w() const { return xb - xa; }
  int32_t h() const { return yb - ya; }
};

// A coordinate worked out in 64 bits from the corners, kept far beyond any page
// with room left for the sizes worked out from two of them: the parts of an
// object stretched over billions of pixels overflowed.
inline int32_t borne_objet(int64_t v) {
  constexpr int64_t limite = int64_t(1) << 29;
  return static_cast<int32_t>(v < -limite ? -limite : v > limite ? limite : v);
}

// A Pie, Arc or Chord: bounding box and the two radial points, counter-clockwise.
struct secteur {
  point_entier debut, fin;
};
struct trait {
  point_entier a, b;
};

// PANEL_T1, PANEL_T2: the two lit quarters of the lamp.
std::array<secteur, 2> secteurs_voyant(int type, const coins_objet& c);
// PANEL_LR, PANEL_TB: the seven points of the arrow.
std::array<point_entier, 7> points_fleche(int type, const coins_objet& c);
// SWITCH_2P: the lever for s = var1 + 2 var2.
trait levier_2p(int32_t s, const coins_objet& c);

// SWITCH_3P: knob box and label height.
struct bouton_3p {
  int32_t a, b;            // w/7 and h/4
  int32_t kx, ky, kx2, ky2;
  int32_t cw, ch;
};
bouton_3p geometrie_3p(const coins_objet& c);
// No lever for s outside 0..3.
std::optional<trait> levier_3p(int32_t s, const bouton_3p& k);

// ANALOG (407) and ANALOGTXT (408).
struct cadran {
  int32_t rayon, police, moyeu, largeur_texte;  // R, f, r, lw
  int32_t cx, cy;
};
cadran geometrie_cadran(int type, const coins_objet& c);
// The point of value x at radius rho: min on the left, max on the right.
point_entier point_cadran(const cadran& d, double x, double min, double max, int32_t rayon);
// Tick i (0..10) at 15 (i+1) degrees: from the hub to 5f/2.
trait graduation_cadran(const cadran& d, int i);

// CURSOR (409).
struct echelle_curseur {
  int32_t police, marge;  // f, m
  double longueur;        // L = 0.8 w
  point_entier s, e;      // left end of the bar's top, right end of its bottom
};
echelle_curseur geometrie_curseur(const coins_objet& c);
int32_t position_curseur(const echelle_curseur& e, double x, double min, double max);

// PUSHBUTTON (410): the inner ellipse.
rectangle_entier ellipse_poussoir(const coins_objet& c);

// BARGRAPHE (411): the colour index k (0..4) of the lit segments, and segment i of n.
int couleur_bargraphe(double v, double min, double max);
rectangle_entier segment_bargraphe(const coins_objet& c, int i, int n);
// Most segments drawn: the part count comes from a variable.
constexpr int segments_bargraphe_max = 4096;
