/*
 * Computes the mechanism layouts from two signed corners: crank and rod positions for a crank
 * angle, the centre, radius and start angle of a 90-degree link arc, and the knee of a hinge made
 * of two equal bars. Angles given in degrees are turned into radians by multiplying by degre.
 * Pixel results are truncated with tronque_trace.
 */
#include "synoptic/dessin/geometrie_mecanismes.h"

#include <algorithm>
#include <cmath>

#include "synoptic/dessin/coordonnees_trace.h"

namespace {

constexpr double degre = 0.017453292519943295, pi = 3.141592653589793;

}  // namespace

bielle_manivelle geometrie_bielle(const coins_objet& c, double angle, std::optional<double> bielle) {
  const int32_t w = c.w(), h = c.h();
  const double t = angle * degre;
  // The crank disc's diameter d is the smaller of the height and half the width, and L = (w - d)/2
  // serves both as its offset from the left edge and as the rod's length. For example, w = 200 and
  // h = 60 give d = 60, r = 30 and L = 70.
  const int32_t d = std::min(h, (2 * w) / 4), r = d / 2, L = (w - d) / 2;
  // cy is measured upward, so it is subtracted when the pin is placed on screen.
  const int32_t cx = tronque_trace(r * std::cos(t)), cy = tronque_trace(r * std::sin(t));
  double phi = 0;
  if (bielle) {
    phi = *bielle;
  } else {
    // A rod of no length has no angle (the slider then sits on the pin), and a
    // pin beyond the rod's reach leaves it at the end of its swing.
    if (L != 0) phi = std::asin(std::clamp(-static_cast<double>(cy) / L, -1.0, 1.0));
    // Adding pi reverses the rod's cosine, which puts the slider to the left of the pin instead of
    // the right.
    if (L <= r && cx <= 0) phi += pi;
  }
  const int32_t rx = tronque_trace(L * std::cos(phi));
  bielle_manivelle b;
  b.disque = {c.xa + L, c.ya + h / 2 - r, c.xa + L + d, c.ya + h / 2 - r + d};
  b.centre = {c.xa + L + r, c.ya + h / 2};
  b.maneton = {b.centre.x + cx, b.centre.y - cy};
  b.coulisseau = {b.centre.x + cx + rx, b.centre.y};
  return b;
}

arc_liaison geometrie_liaison_courbe(const coins_objet& c) {
  const double dx = c.xa - c.xb, dy = c.ya - c.yb;
  const double r = std::sqrt(dx * dx + dy * dy) * 0.7071;
  const double phi = std::atan2(dy, dx) + pi / 2;
  const double cx = std::cos(phi) * r * 0.707 + (c.xa + static_cast<double>(c.xb)) * 0.5;
  const double cy = std::sin(phi) * r * 0.707 + (c.ya + static_cast<double>(c.yb)) * 0.5;
  const double g = tronque_trace(cy - c.ya) >= 0 ? 1.0 : -1.0;
  // With A = B the radius is 0, so the cosine defaults to 1 and the start angle to 0.
  const double cosinus = r > 0 ? std::clamp((c.xa - cx) / r, -1.0, 1.0) : 1.0;
  arc_liaison a;
  a.centre = {tronque_trace(cx), tronque_trace(cy)};
  a.rayon = tronque_trace(r);
  a.depart = tronque_trace(g * std::acos(cosinus) / degre);
  return a;
}

genouillere geometrie_genouillere(const coins_objet& c, double longueur) {
  const int32_t w = c.w(), h = c.h();
  const double dist = std::hypot(static_cast<double>(w), static_cast<double>(h));
  const double L = std::abs(longueur);
  genouillere g;
  g.milieu = {(c.xa + c.xb) / 2, (c.ya + c.yb) / 2};
  if (!(L >= dist)) {
    g.forme = genouillere::trop_courte;
    g.distance = tronque_trace(dist);
    return g;
  }
  // Bars that span the distance to within 0.001 keep the default straight form.
  if (L - dist < 0.001) return g;
  g.forme = genouillere::coude;
  // The half-bar and half the distance form a right triangle whose third side e is the knee's
  // offset from the middle: L = 100 and dist = 60 give e = 40.
  const double e = std::sqrt((L * 0.5) * (L * 0.5) - (dist * 0.5) * (dist * 0.5));
  // A vertical hinge has its knee straight out to the side.
  const double pente = w != 0 ? std::atan(static_cast<double>(h) / w) : (h > 0 ? pi / 2 : (h < 0 ? -pi / 2 : 0.0));
  const double beta = pente - pi / 2;
  const point_entier o{tronque_trace(std::cos(beta) * e), tronque_trace(std::sin(beta) * e)};
  // The knee is offset at right angles to the line between the ends, and the sign of longueur
  // chooses the side.
  g.genou = longueur > 0 ? point_entier{g.milieu.x + o.x, g.milieu.y + o.y}
                         : point_entier{g.milieu.x - o.x, g.milieu.y - o.y};
  return g;
}
