#include "synoptic/boites_dialogue/mise_en_page_userbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Where the value lies in the range from the top (0) to the bottom (1); nothing
// for an empty range, which would divide by zero.
std::optional<double> part_haute(double valeur, double minimum, double maximum) {
  if (maximum == minimum) return std::nullopt;
  return 1.0 - (valeur - minimum) / (maximum - minimum);
}

int32_t tronque(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// A sum of a coordinate and a far-off value, held at the ends of 32 bits.
int32_t sature(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// A value far outside its range puts a bar's top or a pointer out of sight:
// beyond this distance, which no faceplate (16-bit sizes) reaches, it stays
// there instead of overflowing.
constexpr int64_t hors_de_vue = int64_t{1} << 20;

}  // namespace

int32_t largeur_client(const entete_userbox& e) { return std::max(0, e.largeur - 2 * bord_userbox); }
int32_t hauteur_client(const entete_userbox& e) { return std::max(0, e.hauteur - 2 * bord_userbox - legende_userbox); }

rect_userbox place_controle(const controle_userbox& c, const entete_userbox& e) {
  rect_userbox r{c.x, c.y, c.largeur, c.hauteur};
  if (e.coordonnees_client()) {
    r.x += 2;
    r.y += e.hauteur / 21 + 1;
    if (r.largeur < 1) r.largeur = e.largeur - r.x - 9;
  }
  r.largeur = std::min(r.largeur, e.largeur - r.x - 9);
  r.hauteur = std::min(r.hauteur, e.hauteur - r.y - 34);
  return r;
}

position_userbox place_userbox(const entete_userbox& e, const cadre_placement& p) {
  const double z = p.zoom;
  double gauche = e.x >= 0 ? p.vue_x + e.x * z : p.vue_x + p.xb * z + 20;
  if (gauche + e.largeur > p.zone_largeur) gauche = p.vue_x + p.xa * z - e.largeur - 20;
  double haut = e.y >= 0 ? p.vue_y + e.y * z : p.vue_y + p.yb * z - e.hauteur / 2;
  if (haut < 5) haut = p.vue_y + 5;
  if (haut + e.hauteur > p.hauteur_page) haut -= haut + e.hauteur - p.hauteur_page;
  return {static_cast<int16_t>(sature(int64_t{p.zone_x} + tronque(gauche))),
          static_cast<int16_t>(sature(int64_t{p.zone_y} + tronque(haut)))};
}

std::optional<rect_userbox> barre_remplie(const rect_userbox& r, double valeur, double minimum, double maximum) {
  const auto part = part_haute(valeur, minimum, maximum);
  if (!part) return std::nullopt;
  // The bar keeps its bottom; a value below the minimum leaves it empty.
  const int64_t bas = int64_t{r.y} + r.hauteur;
  const int64_t haut = std::min(std::max(int64_t{r.y} + tronque(*part * r.hauteur), -hors_de_vue), bas);
  return rect_userbox{r.x, sature(haut), r.largeur, sature(bas - haut)};
}

echelle_userbox dessin_echelle(const rect_userbox& r, int a, double valeur, double minimum, double maximum) {
  const int32_t X = r.x, Y = r.y, W = r.largeur, H = r.hauteur, moitie = W / 2;
  echelle_userbox e{};
  e.fond = {X, Y - moitie, W + 1 - a / 2, H + 2 * moitie + 1};
  e.traits[0] = {X, Y, X + W, Y};
  e.traits[1] = {X, Y + H, X + W, Y + H};
  e.traits[2] = {X, Y + H / 2, X + W, Y + H / 2};
  const int32_t debut = X + a * W / 4;
  e.traits[3] = {debut, Y + H / 4, debut + W / 2, Y + H / 4};
  e.traits[4] = {debut, Y + 3 * H / 4, debut + W / 2, Y + 3 * H / 4};
  e.y_maximum = Y - 2;
  e.y_milieu = Y + H / 2;
  e.y_minimum = Y + H + 2;
  e.labels_a_gauche = a == 2;
  e.x_labels = a == 2 ? X - 2 : X + W + 2;
  if (const auto part = part_haute(valeur, minimum, maximum)) {
    const int32_t niveau = sature(std::clamp(int64_t{Y} + tronque(*part * H), -hors_de_vue, hors_de_vue));
    e.pointeur = true;
    e.pointe_x = a == 2 ? X + W : X;
    e.base_x = a == 2 ? X : X + W;
    e.pointe_y = niveau;
    e.base_haut = niveau - moitie;
    e.base_bas = niveau + moitie;
  }
  return e;
}

rect_userbox axe_echelle(const rect_userbox& r, int alignement) {
  return {alignement == 2 ? r.x + r.largeur : r.x, r.y, 1, r.hauteur};
}
