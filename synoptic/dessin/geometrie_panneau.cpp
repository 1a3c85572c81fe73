/*
 * Computes the panel object shapes from two signed corners: lamp quarters, arrows, switch levers,
 * the dial and its ticks, the slider scale, the push-button ellipse and bar graph segments. A dial
 * or slider is set up once by geometrie_cadran or geometrie_curseur and then passed, per value, to
 * point_cadran, graduation_cadran or position_curseur. In the same way, geometrie_3p feeds
 * levier_3p.
 */
#include "synoptic/dessin/geometrie_panneau.h"

#include <cmath>
#include "enregistrements/types_objets.h"

namespace {

constexpr double degre = 0.017453292519943295;

int sgn(int32_t v) { return (v > 0) - (v < 0); }

int32_t tronque(double v) {
  // Infinite and NaN values fail this test too and give 0, so a range with max = min puts the dial
  // point at the centre, the slider at s.x and the bar graph colour at 0.
  if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
  return static_cast<int32_t>(v);
}

// The radial points of the lamp quarters: P1 upper right, P2 upper left,
// P3 lower left, P4 lower right (for an unmirrored object).
std::array<point_entier, 4> points_radiaux(const coins_objet& c) {
  int32_t w = c.w(), h = c.h();
  return {{{c.xb - w / 4, c.ya + h / 4},
           {c.xa + w / 4, c.ya + h / 4},
           {c.xa + w / 4, c.yb - h / 4},
           {c.xb - w / 4, c.yb - h / 4}}};
}

}  // namespace

std::array<secteur, 2> secteurs_voyant(int type, const coins_objet& c) {
  auto [p1, p2, p3, p4] = points_radiaux(c);
  // When w and h differ in sign the object is mirrored once, so each quarter's radial points swap
  // to keep the Pie sweeping counter-clockwise.
  bool meme_sens = sgn(c.w()) == sgn(c.h());
  if (type == OBJ_PANEL_T1) {
    if (meme_sens) return {{{p1, p2}, {p3, p4}}};
    return {{{p2, p1}, {p4, p3}}};
  }
  if (meme_sens) return {{{p2, p3}, {p4, p1}}};
  return {{{p1, p4}, {p3, p2}}};
}

std::array<point_entier, 7> points_fleche(int type, const coins_objet& c) {
  int32_t a = c.w() / 3, b = c.h() / 3;
  if (type == OBJ_PANEL_LR) {
    // The head is s = 1.5b tall with its tip at xb - 3a, and the shaft spans from yb-b to yb-2s+b,
    // the middle third of the height.
    int32_t s = (3 * b) / 2;
    return {{{c.xb, c.yb - b},
             {c.xb - 2 * a, c.yb - b},
             {c.xb - 2 * a, c.yb},
             {c.xb - 3 * a, c.yb - s},
             {c.xb - 2 * a, c.yb - 2 * s},
             {c.xb - 2 * a, c.yb - 2 * s + b},
             {c.xb, c.yb - 2 * s + b}}};
  }
  int32_t s = (3 * a) / 2;
  return {{{c.xb - a, c.yb},
           {c.xb - a, c.yb - 2 * b},
           {c.xb, c.yb - 2 * b},
           {c.xb - s, c.yb - 3 * b},
           {c.xb - 2 * s, c.yb - 2 * b},
           {c.xb - 2 * s + a, c.yb - 2 * b},
           {c.xb - 2 * s + a, c.yb}}};
}

trait levier_2p(int32_t s, const coins_objet& c) {
  auto [p1, p2, p3, p4] = points_radiaux(c);
  // Any nonzero s draws the lever from the lower-left to the upper-right radial point; 0 draws the
  // other diagonal.
  if (s != 0) return {p3, p1};
  return {p2, p4};
}

bouton_3p geometrie_3p(const coins_objet& c) {
  bouton_3p k;
  k.a = c.w() / 7;
  k.b = c.h() / 4;
  k.kx = c.xa + k.a;
  k.ky = c.ya + k.b;
  k.kx2 = c.xb - k.a;
  k.ky2 = c.yb;
  k.cw = k.kx2 - k.kx;
  k.ch = k.ky2 - k.ky;
  return k;
}

std::optional<trait> levier_3p(int32_t s, const bouton_3p& k) {
  int32_t cw = k.cw, ch = k.ch;
  switch (s) {
    // Case 0 is a short vertical stroke about the box's top edge ky, and case 3 a horizontal one
    // at mid-height. Cases 1 and 2 are the two diagonals, inset by a quarter of the box plus one
    // pixel.
    case 0: return trait{{k.kx + cw / 2, k.ky + ch / 5}, {k.kx + cw / 2, k.ky - ch / 5}};
    case 1: return trait{{k.kx2 - (cw / 4 + 1), k.ky2 - (ch / 4 + 1)}, {k.kx + cw / 4 + 1, k.ky + ch / 4 + 1}};
    case 2: return trait{{k.kx + cw / 4 + 1, k.ky2 - (ch / 4 + 1)}, {k.kx2 - (cw / 4 + 1), k.ky + ch / 4 + 1}};
    case 3: return trait{{k.kx + cw / 5, k.ky + ch / 2}, {k.kx2 - cw / 5, k.ky + ch / 2}};
    default: return std::nullopt;
  }
}

cadran geometrie_cadran(int type, const coins_objet& c) {
  const int64_t w = c.w(), h = c.h();
  cadran d;
  // ANALOG centres its half circle on the bottom edge with a radius of three quarters of the
  // height. ANALOGTXT raises the centre a third of the height and uses a radius of half the
  // height.
  if (type == OBJ_ANALOG) {
    d.rayon = borne_objet((3 * h) / 4);
    d.police = borne_objet(h / 4);
    d.moyeu = borne_objet(h / 2);
    d.largeur_texte = borne_objet(w / 2 - (3 * h) / 4);
    d.cx = borne_objet(c.xa + w / 2);
    d.cy = c.yb;
  } else {
    d.rayon = borne_objet(h / 2);
    d.police = borne_objet(h / 6);
    d.moyeu = borne_objet(h / 3);
    d.largeur_texte = borne_objet(w / 2 - h / 2);
    d.cx = borne_objet(c.xa + w / 2);
    d.cy = borne_objet(c.yb - h / 3);
  }
  return d;
}

point_entier point_cadran(const cadran& d, double x, double min, double max, int32_t rayon) {
  // theta runs from 0 at max to 180 degrees at min: min 0, max 100 and x 25 give 135 degrees, up
  // and to the left. Screen y grows downward, hence the subtracted sine.
  double theta = (max - x) * 180.0 / (max - min) * degre;
  return {d.cx + tronque(std::cos(theta) * rayon), d.cy - tronque(std::sin(theta) * rayon)};
}

trait graduation_cadran(const cadran& d, int i) {
  // i from 0 to 10 gives 15 to 165 degrees, leaving both ends of the half circle unmarked.
  double phi = 15.0 * (i + 1) * degre;
  double interieur = d.moyeu + 1.0, exterieur = static_cast<double>((5 * int64_t{d.police}) / 2);
  return {{d.cx + tronque(std::cos(phi) * interieur), d.cy - tronque(std::sin(phi) * interieur)},
          {d.cx + tronque(std::cos(phi) * exterieur), d.cy - tronque(std::sin(phi) * exterieur)}};
}

echelle_curseur geometrie_curseur(const coins_objet& c) {
  echelle_curseur e;
  e.police = c.h() / 4;
  e.marge = c.w() / 10;
  // position_curseur maps min to s.x and max to s.x + 0.8w, which lies near e.x; both are w/10 in
  // from the edges.
  e.longueur = static_cast<double>(c.w()) * 4 * 0.2;
  e.s = {c.xa + e.marge, c.ya + e.police};
  e.e = {c.xb - e.marge, c.ya + 2 * e.police};
  return e;
}

int32_t position_curseur(const echelle_curseur& e, double x, double min, double max) {
  return e.s.x + tronque((x - min) / (max - min) * e.longueur);
}

rectangle_entier ellipse_poussoir(const coins_objet& c) {
  int32_t w = c.w(), h = c.h();
  int32_t l = c.xa + w / 6, t = c.ya + h / 6;
  // The size subtracts two truncated sixths, so the right edge sits exactly w/6 in from xb.
  return {l, t, l + (w - 2 * (w / 6)), t + (h - 2 * (h / 6))};
}

int couleur_bargraphe(double v, double min, double max) {
  // Scaling by 4.999 splits the range into five bands with max still in band 4: min 0, max 100 and
  // v 50 give k = 2. Values outside the range are clamped to 0 or 4.
  int k = tronque((v - min) * 4.999 / (max - min));
  return k < 0 ? 0 : k > 4 ? 4 : k;
}

rectangle_entier segment_bargraphe(const coins_objet& c, int i, int n) {
  int64_t w = c.w(), h = c.h();
  // Segments stack upward from yb when the object is taller than wide, otherwise they run
  // rightward from xa. The 64-bit products keep i·h from overflowing before the division by n.
  if (w < h) return {c.xa, int32_t(c.yb - ((i + 1) * h) / n), c.xb, int32_t(c.yb - (i * h) / n)};
  return {int32_t(c.xa + (i * w) / n), c.ya, int32_t(c.xa + ((i + 1) * w) / n), c.yb};
}
