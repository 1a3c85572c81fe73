/*
 * Fits a polynomial of degree n through n + 1 samples of one channel, taken at evenly spaced times
 * across a zoom window. It also builds the function block that carries the coefficients.
 * ajuste_polynome walks the window's records once, taking for each target time the first record of
 * the channel at or after it. It then expands the Lagrange form into power coefficients narrowed
 * to float.
 */
#include "runtime/horodatage/polynome_horo.h"

#include <algorithm>
#include <cmath>

#include "shell/variables/operandes_defaut.h"

ajustement_polynome ajuste_polynome(const std::vector<enreg_hvs>& enregistrements, std::span<const voie_hvs> voies,
                              const zoom_horo& z, uint32_t etendue, int voie, int degre) {
  ajustement_polynome p;
  p.degre = std::clamp(degre, degre_polynome_min, degre_polynome_max);
  const int n = p.degre;
  // Example: a span of 60000 at degree 2 gives m 20000, with targets at start+10000, +30000 and
  // +50000.
  const uint32_t m = etendue / static_cast<uint32_t>(n + 1);
  uint64_t cible = uint64_t{z.debut} + m / 2;
  // A negative window index becomes 0, and the end never passes the record count.
  const size_t fin = std::min<size_t>(static_cast<size_t>(std::max(z.fin_index, 0)), enregistrements.size());
  size_t i = static_cast<size_t>(std::max(z.premier, 0));
  for (int k = 0; k <= n; ++k, cible += m) {
    while (i < fin && (enregistrements[i].temps() < cible || enregistrements[i].voie() != voie)) ++i;
    if (i >= fin || voie < 0 || static_cast<size_t>(voie) >= voies.size()) {
      p.issue = issue_polynome::echantillons_manquants;
      return p;
    }
    p.x.push_back((static_cast<double>(enregistrements[i].temps()) - z.debut) * 0.001);
    p.y.push_back(valeur_brute(enregistrements[i], voies[static_cast<size_t>(voie)]));
  }
  // Equal times would make a Lagrange denominator zero, so the fit stops here.
  for (int a = 0; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (p.x[static_cast<size_t>(a)] == p.x[static_cast<size_t>(b)]) {
        p.issue = issue_polynome::echantillons_confondus;
        return p;
      }

  // Lagrange: c(k) += y(p) / prod(x(p) - x(j)) x [X^k] prod(X - x(j)), j != p.
  std::array<double, 12> c{};
  for (int q = 0; q <= n; ++q) {
    std::array<double, 13> produit{};
    produit[0] = 1;
    double denominateur = 1;
    for (int j = 0; j <= n; ++j) {
      if (j == q) continue;
      const double xj = p.x[static_cast<size_t>(j)];
      // Multiplies the product by (X - xj) in place, from the highest power down, so each k reads
      // k - 1 before it is overwritten.
      for (int k = 12; k >= 0; --k) produit[static_cast<size_t>(k)] = (k > 0 ? produit[static_cast<size_t>(k - 1)] : 0) - xj * produit[static_cast<size_t>(k)];
      denominateur *= p.x[static_cast<size_t>(q)] - xj;
    }
    const double poids = p.y[static_cast<size_t>(q)] / denominateur;
    for (int k = 0; k < 12; ++k) c[static_cast<size_t>(k)] += produit[static_cast<size_t>(k)] * poids;
  }
  for (int k = 0; k < 12; ++k) {
    const float f = static_cast<float>(c[static_cast<size_t>(k)]);
    // Any coefficient that is not finite as a float empties all of them and reports debordement.
    if (!std::isfinite(f)) {
      p.issue = issue_polynome::debordement;
      p.coefficients = {};
      return p;
    }
    p.coefficients[static_cast<size_t>(k)] = f;
  }
  return p;
}

bloc_fonction bloc_polynome(const std::array<float, 12>& coefficients, int degre) {
  bloc_fonction b{};
  b.type(304);
  init_bloc_fonction(b, 0, 4);
  b.libelle("Polynomial");
  for (int k = 0; k < 12; ++k) {
    const bool dedans = k <= degre;
    // Example for k = 5: the degree goes to port (1, 2) and the coefficient to (4, 1). Past the
    // degree, -1 and 0 are written instead.
    b.port(k / 4, 1 + k % 4, dedans ? static_cast<float>(k) : -1.0f);
    b.port(3 + k / 4, k % 4, dedans ? coefficients[static_cast<size_t>(k)] : 0.0f);
  }
  return b;
}
