/*
 * Works out the drawing parameters of the line objects from their two signed corners: the
 * quarter-circle arcs, the quarter-ellipse box, the MEASURE dimension line with its label format
 * and text, and the Bezier control points. Each function returns a plain struct for the drawing
 * code. derive_format_mesure produces the format that texte_mesure uses to print a length supplied
 * by geometrie_mesure. Sums that could pass 32 bits are formed in 64 bits, then either clamped
 * with borne_objet or wrapped with somme.
 */
#include "synoptic/dessin/geometrie_lignes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "synoptic/dessin/reels_dessin.h"
#include "synoptic/rendu/formats_valeur.h"

namespace {

// Offsets read from variables wrap as 32-bit sums instead of overflowing.
int32_t somme(int64_t a) { return static_cast<int32_t>(static_cast<uint32_t>(a)); }

}  // namespace

arc_quart geometrie_arc_quart(int cote, const coins_objet& c) {
  arc_quart a;
  if (c.xa == c.xb && c.ya == c.yb) {
    a.point_seul = true;
    a.depart = {c.xa, c.ya};
    return a;
  }
  // Single-precision reals, as the arc was always worked out.
  const float dx = static_cast<float>(c.xa) - static_cast<float>(c.xb);
  const float dy = static_cast<float>(c.ya) - static_cast<float>(c.yb);
  const float r = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy) * 0.7071);
  const float phi = static_cast<float>(std::atan2(double(dy), double(dx)) + std::acos(-1.0) / 2);
  // 0.7071 for the radius of a 90 degree arc on the chord, 0.707 for the centre's offset.
  const float cx = static_cast<float>(std::cos(double(phi)) * cote * r * 0.707 + (double(c.xa) + c.xb) * 0.5);
  const float cy = static_cast<float>(std::sin(double(phi)) * cote * r * 0.707 + (double(c.ya) + c.yb) * 0.5);
  // g takes the sign of the centre's vertical offset from A, which fixes the side of the acos
  // angle. For example, A = (0,0), B = (100,0) and cote = +1 give r ≈ 70.71 and centre (50,-50);
  // then g = -1, the cosine is about -0.707 and debut = -135 degrees, sweeping to -45 at B.
  const double g = tronque_reel(double(cy) - c.ya) >= 0 ? 1.0 : -1.0;
  // Clamping keeps float rounding from pushing the ratio outside the domain of acos.
  const double cosinus = std::clamp((double(c.xa) - cx) / r, -1.0, 1.0);
  float alpha = static_cast<float>(g * std::acos(cosinus) / radians_par_degre);
  // With cote -1 the centre lies on the other side of the chord, and the sweep starts 90 degrees
  // earlier at B. In the same example the centre is (50,50) and debut is 45.
  if (cote < 0) {
    alpha -= 90.0f;
    a.depart = {c.xb, c.yb};
  } else {
    a.depart = {c.xa, c.ya};
  }
  a.centre = {tronque_reel(cx), tronque_reel(cy)};
  a.rayon = tronque_reel(r);
  a.debut = tronque_reel(alpha);
  return a;
}

arc_ellipse geometrie_arc_ellipse(const coins_objet& c) {
  arc_ellipse e;
  const int32_t w = c.w(), h = c.h();
  const point_entier A{c.xa, c.ya}, B{c.xb, c.yb};
  if (w == 0 || h == 0) {
    e.droit = true;
    e.debut = A;
    e.fin = B;
    return e;
  }
  bool a_d_abord;
  // The box doubles the extents from the chosen centre so that its semi-axes end in A and B.
  // Because zero sizes returned above, w < 1 and h < 1 mean negative below.
  if (std::abs(int64_t{w}) < std::abs(int64_t{h})) {
    // Centred at (xb, ya).
    e.boite = rect_normalise(c.xa, borne_objet(2 * int64_t{c.ya} - c.yb), borne_objet(c.xa + 2 * int64_t{w}), c.yb, 0, 0);
    // a_d_abord orders the endpoints so that the counter-clockwise arc covers the quarter between
    // A and B. The same-sign test is inverted between the two centre choices.
    a_d_abord = (h < 1) == (w < 1);
  } else {
    // Centred at (xa, yb).
    e.boite = rect_normalise(borne_objet(2 * int64_t{c.xa} - c.xb), c.ya, c.xb, borne_objet(2 * int64_t{c.yb} - c.ya), 0, 0);
    a_d_abord = (w < 1) != (h < 1);
  }
  e.debut = a_d_abord ? A : B;
  e.fin = a_d_abord ? B : A;
  return e;
}

format_mesure derive_format_mesure(std::string_view libelle) {
  const int L = static_cast<int>(libelle.size());
  // A leading dash (r) clears arrow bit 0 and a trailing dash (c) clears bit 1, and neither dash
  // counts as a digit.
  const int r = !libelle.empty() && libelle.front() == '-' ? 1 : 0;
  const int c = !libelle.empty() && libelle.back() == '-' ? 1 : 0;
  const size_t point = libelle.find('.');
  char t[32];
  format_mesure f;
  if (point != std::string_view::npos) {
    const int d = static_cast<int>(point) + 1;
    // A label of dashes alone would ask for a negative width.
    std::snprintf(t, sizeof t, "%%%d.%df", std::max(0, d - 1 - r), std::max(0, L - d - c));
    // For example, "-12.34-" has L = 7 and its point at 3, giving "%2.2f" with flags 0. "123"
    // gives "%03d" with flags 11, which is above 7 and so prints as an integer.
    f.drapeaux = 3 - r - 2 * c;
  } else {
    std::snprintf(t, sizeof t, "%%0%dd", std::max(0, L - r - c));
    f.drapeaux = 11 - r - 2 * c;
  }
  f.format = t;
  return f;
}

cote_mesure geometrie_mesure(const coins_objet& c) {
  cote_mesure m;
  const int32_t w = c.w(), h = c.h();
  const int32_t mx = (c.xa + c.xb) / 2, my = (c.ya + c.yb) / 2;
  m.milieu = {mx, my};
  m.horizontale = h < w;
  m.epaisseur = m.horizontale ? h : w;
  m.longueur = m.horizontale ? w : h;
  // Each arrow head is j = t/2 long and reaches in k = t/4 from both long edges; t = 20 gives a
  // head 10 long between ya+5 and yb-5.
  const int32_t j = m.epaisseur / 2, k = m.epaisseur / 4;
  if (m.horizontale) {
    m.ligne = {{c.xa, my}, {c.xb, my}};
    m.fleche_a = {{{c.xa, my}, {c.xa + j, c.ya + k}, {c.xa + j, c.yb - k}}};
    m.fleche_b = {{{c.xb, my}, {c.xb - j, c.ya + k}, {c.xb - j, c.yb - k}}};
  } else {
    m.ligne = {{mx, c.ya}, {mx, c.yb}};
    m.fleche_a = {{{mx, c.ya}, {c.xa + k, c.ya + j}, {c.xb - k, c.ya + j}}};
    m.fleche_b = {{{mx, c.yb}, {c.xa + k, c.yb - j}, {c.xb - k, c.yb - j}}};
  }
  return m;
}

std::string texte_mesure(const format_mesure& f, float ratio, int32_t longueur) {
  const float valeur = ratio * static_cast<float>(longueur);
  if (f.drapeaux > 7) return applique_format_entier(f.format, arrondi_affichage(valeur));
  return applique_format(f.format, valeur);
}

courbe_bezier geometrie_bezier(const coins_objet& c, const std::array<int32_t, 4>& d) {
  courbe_bezier b;
  // The inner control points are the corners shifted by the offsets, and each sum wraps to 32
  // bits. The handles sit at half each offset, truncated, so an offset of 7 puts the handle 3 from
  // its corner.
  b.points = {{{c.xa, c.ya},
               {somme(int64_t{c.xa} + d[0]), somme(int64_t{c.ya} + d[1])},
               {somme(int64_t{c.xb} + d[2]), somme(int64_t{c.yb} + d[3])},
               {c.xb, c.yb}}};
  b.poignee_a = {somme(int64_t{c.xa} + d[0] / 2), somme(int64_t{c.ya} + d[1] / 2)};
  b.poignee_b = {somme(int64_t{c.xb} + d[2] / 2), somme(int64_t{c.yb} + d[3] / 2)};
  return b;
}
