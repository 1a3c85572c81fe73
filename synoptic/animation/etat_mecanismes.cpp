// Robot, distributors, lines, rotations, conveyors, rod and crank, links.
#include <numbers>

#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/familles_animation.h"
#include "synoptic/animation/valeurs_animation.h"
#include "shell/variables/ecriture_variable.h"
#include "synoptic/commandes/modes_clic.h"
#include "enregistrements/types_objets.h"

namespace animation {

namespace {
constexpr double pi = std::numbers::pi;
// The difference is taken in 64 bits so that two extreme corners cannot overflow before somme sees
// it.
int32_t largeur(const objet_ima_dyn& c) { return somme(int64_t{c.xb()} - c.xa()); }
int32_t hauteur(const objet_ima_dyn& c) { return somme(int64_t{c.yb()} - c.ya()); }
// Both x corners move by the same d, so the width is kept.
void glisse_x(objet_ima_dyn& c, int64_t d) {
  c.xa(somme(c.xa() + d));
  c.xb(somme(c.xb() + d));
}
}  // namespace

int32_t etat_robot(objet_ima_dyn& c) {
  c.valeur_1(static_cast<float>(v(c, 1)));
  // The second value is relative to the first: v(c, 1) = 30 and v(c, 2) = 45 give 30 and 75.
  c.valeur_2(c.valeur_1() + static_cast<float>(v(c, 2)));
  deplace_hv(c, 3, 4);
  return EFFACE_ZONE;
}

int32_t etat_distributeur(objet_ima_dyn& c) {
  // The absolute width is used, so swapped corners still slide by the same amount.
  const int64_t w = std::abs(int64_t{largeur(c)});
  const int64_t d = int64_t{v(c, 1)} - v(c, 2);
  if (c.type_objet() == OBJ_DISTRIB_T1) {
    // T1 slides by a fixed step only when v(c, 1) exceeds v(c, 2); otherwise it stays in place.
    if (d > 0) glisse_x(c, w * 7 / 16 - 2 * int64_t{c.epaisseur()});
  } else {
    const int64_t k = c.type_objet() == OBJ_DISTRIB_T2 ? 11 : 9;
    // The step is rounded before it is scaled by the difference: width 64, T2 and d = -1 give -(64
    // * 11 / 32) = -22.
    glisse_x(c, (w * k / 32) * d);
  }
  return EFFACE_ZONE;
}

int32_t etat_ligne(objet_ima_dyn& c) {
  const int32_t montre = v(c, 4), nettoie = v(c, 5);
  // A negative entry switches to line style 5 instead of a colour; a negative v(c, 5) sets fill
  // style 7 and keeps the zone erase.
  if (montre < 0) c.style_trait(5);
  else c.couleur_trait(palette_modulo(montre, c.couleur_trait()));
  int32_t efface = EFFACE_ZONE;
  if (nettoie < 0) {
    c.style_fond(7);
  } else {
    c.couleur_fond(palette_modulo(nettoie, c.couleur_fond()));
    efface = EFFACE_TRAIT;
  }
  const int32_t dx = v(c, 2), dy = neg(v(c, 3));
  // v(c, 1) chooses which corners follow: 0 moves both together, 2 moves them apart symmetrically,
  // and values outside 0..6 leave the line as it is.
  switch (v(c, 1)) {
    case 0: deplace(c, dx, dy); break;
    case 1: deplace_b(c, dx, dy); break;
    case 2: deplace_a(c, dx, dy); deplace_b(c, neg(dx), neg(dy)); break;
    case 3: deplace_a(c, dx, 0); deplace_b(c, dx, dy); break;
    case 4: deplace_a(c, 0, dy); deplace_b(c, dx, dy); break;
    case 5: deplace_a(c, dx, dy); deplace_b(c, neg(dx), dy); break;
    case 6: deplace_a(c, dx, dy); deplace_b(c, dx, neg(dy)); break;
    default: break;
  }
  return efface;
}

// MEASURE and CONVEYOR_XY: each end follows its own pair of variables.
int32_t etat_deux_points(objet_ima_dyn& c) {
  if (c.type_objet() == OBJ_MEASURE) c.valeur_1_entiere(v(c, 1));
  else c.valeur_1(static_cast<float>(v(c, 1)));
  deplace_a(c, v(c, 2), neg(v(c, 3)));
  deplace_b(c, v(c, 4), neg(v(c, 5)));
  return EFFACE_ZONE;
}

int32_t etat_rotation(objet_ima_dyn& c) {
  c.valeur_1(static_cast<float>(v(c, 1)));
  deplace_hv(c, 2, 3);
  return EFFACE_ZONE;
}

int32_t etat_obj2d(objet_ima_dyn& c) {
  c.valeur_1_entiere(v(c, 1));
  deplace_hv(c, 3, 4);
  if (v(c, 2) >= 0) c.couleur_fond(palette_modulo(v(c, 2), c.couleur_fond()));
  return EFFACE_ZONE;
}

int32_t etat_convoyeur_teta(objet_ima_dyn& c) {
  c.valeur_1(static_cast<float>(v(c, 1)));
  const int64_t f = v(c, 2), a = v(c, 3);
  const int32_t t = tronque(c.valeur_2());
  // l is the width less the thickness, and it is split at f percent. Width 220, t = 20 and f = 25
  // give l = 200, d1 = 50, d2 = 150, rayon = 10 and cx = xa + 60; with a = 0 the ends become cx -
  // 60 and cx + 160.
  const int64_t l = int64_t{largeur(c)} - t, rayon = t / 2;
  const int64_t d1 = l * f / 100, d2 = l - d1;
  const int32_t cx = somme(d1 + c.xa() + rayon), cy = somme((int64_t{c.ya()} + c.yb()) / 2);
  c.centre_x(cx);
  c.centre_y(cy);
  // The angle in degrees is negated before cos and sin are taken.
  const double theta = -static_cast<double>(a) * pi / 180.0;
  const double co = std::cos(theta), si = std::sin(theta);
  c.xb(somme(int64_t{tronque(cx + co * static_cast<double>(d2))} + rayon));
  c.yb(somme(int64_t{tronque(cy + si * static_cast<double>(d2))} + rayon));
  c.xa(somme(int64_t{tronque(cx - co * static_cast<double>(d1))} - rayon));
  c.ya(somme(int64_t{tronque(cy - si * static_cast<double>(d1))} - rayon));
  // The thickness serves as the erase mode, and efface_geometrique keeps it away from 0, 1 and -1.
  return efface_geometrique(t);
}

int32_t etat_bielle(objet_ima_dyn& c) {
  c.valeur_1(static_cast<float>(v(c, 1)));
  const int16_t mode = c.mode();
  // Any mode below 128, negatives included, skips the crank geometry and the write-backs.
  if (mode < 128) return EFFACE_ZONE;
  const double alpha = static_cast<double>(c.valeur_1()) * pi / 180.0;
  const int64_t w = largeur(c), h = hauteur(c);
  // d is the crank's size, bounded by the height and by half the width; rayon is its half, and l
  // is what remains on each side for the rod.
  const int64_t d = std::min(h, w / 2), rayon = d / 2, l = (w - d) / 2;
  const int32_t x1 = tronque(std::cos(alpha) * static_cast<double>(rayon));
  const int32_t y1 = tronque(std::sin(alpha) * static_cast<double>(rayon));
  // A rod shorter than the pin's height has no angle: it stands at the limit.
  double rapport = l != 0 ? -static_cast<double>(y1) / static_cast<double>(l) : 0.0;
  rapport = std::clamp(rapport, -1.0, 1.0);
  double beta = std::asin(rapport);
  // When the rod is not longer than the crank and the pin is on the left half, asin's range is
  // left for the other branch.
  if (l <= rayon && x1 <= 0) beta += pi;
  const int32_t x2 = tronque(std::cos(beta) * static_cast<double>(l));
  c.valeur_2(static_cast<float>(beta));
  // Bits 0x80, 0x100 and 0x200 each write back one result: pin x, rod reach and pin y.
  if (mode & 0x80) ecrit_variable(c.variable(1), x1, 2);
  if (mode & 0x100) ecrit_variable(c.variable(2), x2, 2);
  if (mode & 0x200) ecrit_variable(c.variable(3), y1, 2);
  return efface_geometrique(somme(d));
}

int32_t etat_liaison(objet_ima_dyn& c) {
  deplace_a(c, v(c, 1), neg(v(c, 2)));
  deplace_b(c, v(c, 3), neg(v(c, 4)));
  if (c.type_objet() != OBJ_HINGE && c.mode() == MODE_PERIODIQUE) {
    const float dx = static_cast<float>(int64_t{c.xa()} - c.xb());
    const float dy = static_cast<float>(int64_t{c.ya()} - c.yb());
    // Only in periodic mode, and never for a hinge, is the distance between the two corners
    // written to variable 4: corners 3 and 4 apart give 5.
    ecrit_variable(c.variable(4), tronque(std::hypot(dx, dy)), 2);
  }
  return EFFACE_ZONE;
}

}  // namespace animation
