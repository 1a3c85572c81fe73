/*
 * Lays out the table objects and scales their bars: the element count, a value's class against
 * thresholds, the row or column of cells, the symbol and value boxes, and the bar scale with its
 * zero line, clamping, length and fifth. The bar functions share one echelle_barres built by
 * echelle_tableau and return 0 when its range is not valid.
 */
#include "synoptic/dessin/geometrie_tableaux.h"

#include <algorithm>
#include <cmath>

#include "synoptic/dessin/reels_dessin.h"
#include "synoptic/rendu/formats_valeur.h"

int32_t nombre_elements(double valeur) { return tronque_reel(valeur); }

// Example: v = 5 against {2, 4, 6} passes 2 and 4 and stops at 6, giving 3. A value at or above
// every threshold gets the number of thresholds plus one.
int classe_valeur(double v, std::initializer_list<double> seuils) {
  int k = 1;
  for (double s : seuils) {
    if (v < s) return k;
    ++k;
  }
  return k;
}

grille_cellules grille_valeurs(const coins_objet& c, int32_t n) {
  grille_cellules g;
  if (n <= 0) return g;
  const int32_t w = c.w(), h = c.h();
  // Absolute sizes decide the layout because the corners are signed. Integer division can leave
  // pixels unused: h = 100 with n = 3 makes cells of 33.
  if (std::abs(int64_t{w}) < std::abs(int64_t{h})) {
    // A column as wide as the object, on its side of A even when B lies left of A.
    g.largeur = w;
    g.hauteur = h / n;
    g.pas_y = g.hauteur;
  } else {
    g.largeur = w / n;
    g.hauteur = h;
    g.pas_x = g.largeur;
  }
  return g;
}

grille_symboles grille_symboles_tableau(int32_t W, int32_t H, int32_t n, bool booleens) {
  grille_symboles g;
  if (n <= 0) return g;
  // Under a fifth as high as wide, the symbols sit side by side in the upper half of each cell.
  // Otherwise they stack, the symbol taking 9/10 of the width for booleans and 3/4 for other
  // values.
  if (5 * int64_t{H} < W) {
    const int32_t l = W / n;
    g.symbole = {0, 0, l - 3, H / 2};
    g.valeur = {0, H / 2, l, H};
    g.pas_x = l;
    g.police = H / 2;
    g.largeur_symbole = l;
  } else {
    const int32_t sw = booleens ? static_cast<int32_t>(int64_t{W} * 9 / 10) : static_cast<int32_t>(int64_t{W} * 3 / 4);
    const int32_t l = H / n;
    g.symbole = {0, 0, sw - 3, l};
    g.valeur = {sw, 0, W, l};
    g.pas_y = l;
    g.police = l;
    g.largeur_symbole = sw;
  }
  g.echantillon = W < H ? "01234567890123456789" : "0123";
  return g;
}

echelle_barres echelle_tableau(float max, float min) {
  echelle_barres e;
  e.max = max;
  e.min = min;
  e.etendue = std::fabs(e.max - e.min);
  // Only NaN is unequal to itself. A NaN end gives a NaN range, which becomes 0, so valide()
  // fails.
  if (!(e.etendue == e.etendue)) e.etendue = 0;
  return e;
}

int32_t ligne_zero(const echelle_barres& e, int32_t longueur) {
  if (!e.valide()) return 0;
  // Example: min -20, max 80 and a length of 100 put the zero line at 20. Any min at or above 0
  // puts it at 0.
  return tronque_reel(std::max(-e.min, 0.0) / e.etendue * longueur);
}

double borne_barre(double v, const echelle_barres& e) {
  if (v < e.min) v = e.min;
  if (v > e.max) v = e.max;
  return v;
}

int32_t longueur_barre(double v, const echelle_barres& e, int32_t longueur) {
  if (!e.valide()) return 0;
  return tronque_reel(longueur * v / e.etendue);
}

int cinquieme_barre(double v, const echelle_barres& e) {
  if (!e.valide()) return 0;
  // The factor 4.999 keeps v = max in fifth 4: with range 0..100, v = 100 gives 4.999, truncated
  // to 4. The clamp catches values outside the range.
  return std::clamp(tronque_reel((v - e.min) * 4.999 / e.etendue), 0, 4);
}

std::string texte_cellule(std::string_view format, float base, double v) {
  // The value is narrowed to float first. With base >= 2 it is truncated toward zero, so 2.7 shows
  // as 2 and -2.7 as -2.
  const float r = static_cast<float>(v);
  // An integral value comes out of the display's rounding unchanged.
  return texte_valeur(format, base, base >= 2.0f ? std::trunc(r) : r);
}
