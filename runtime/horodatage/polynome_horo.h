#pragma once
// The polynomial fit of one curve of the chart: n + 1 samples spread over the
// window, the Lagrange polynomial through them, and the Polynomial function block
// (type 304) that carries its coefficients to a function page.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/format_hvs.h"
#include "runtime/horodatage/echelle_horo.h"

constexpr int degre_polynome_min = 2, degre_polynome_max = 12;

enum class issue_polynome {
  ajuste,
  echantillons_manquants,  // the records ended before n + 1 samples were found
  echantillons_confondus,  // two samples at one time
  debordement,             // a coefficient beyond the float range
};

struct ajustement_polynome {
  issue_polynome issue = issue_polynome::ajuste;
  int degre = 0;
  std::array<float, 12> coefficients{};  // raw values: the channel's scale is not in them
  std::vector<double> x, y;               // the samples: seconds since the window start, raw values
};

// Samples channel `voie` of level `z` (span from the scaling) at m / 2, 3m / 2...
// with m = span / (n + 1), and fits degree n through them.
ajustement_polynome ajuste_polynome(const std::vector<enreg_hvs>& enregistrements, std::span<const voie_hvs> voies,
                              const zoom_horo& z, uint32_t etendue, int voie, int degre);

// "Polynomial", type 304, page 0, cell 4: pair k holds degree k and coefficient k
// up to the degree, then degree -1 (end) and 0.
bloc_fonction bloc_polynome(const std::array<float, 12>& coefficients, int degre);
