#include "runtime/horodatage/polynome_horo.h"

#include <gtest/gtest.h>

#include "tests/runtime/fichier_test_hvs.h"

#include "platform/bytes.h"

namespace {


std::vector<voie_hvs> voies() {
  std::vector<voie_hvs> v(2);
  v[0].reel(1);
  v[0].echelle(10.0f);  // the scale does not enter the fit
  v[1].reel(0);
  return v;
}

double cubique(double x) { return 2.0 - 3.0 * x + 0.5 * x * x + 0.25 * x * x * x; }

}  // namespace

// A known cubic sampled every 100 ms over 10 s (with another channel between):
// its four coefficients come back; the window starts at 08:00.
TEST(PolynomeHoro, ACubicGivesItsCoefficients) {
  const uint32_t debut = 8 * 3600000;
  std::vector<enreg_hvs> e;
  for (uint32_t t = 0; t <= 10000; t += 100) {
    e.push_back(enreg_essai(1, debut + t, 99));
    e.push_back(enreg_essai(0, debut + t, platform::float_bits(static_cast<float>(cubique(t * 0.001)))));
  }
  const zoom_horo z{debut, debut + 10000, 0, static_cast<int32_t>(e.size())};
  const ajustement_polynome p = ajuste_polynome(e, voies(), z, 10000, 0, 3);
  ASSERT_EQ(p.issue, issue_polynome::ajuste);
  // Samples at m / 2 + k m, m = 2500 ms: the first record at or after each.
  ASSERT_EQ(p.x.size(), 4u);
  for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(p.x[k], 1.3 + 2.5 * static_cast<double>(k), 1e-9);
  EXPECT_NEAR(p.coefficients[0], 2.0, 1e-3);
  EXPECT_NEAR(p.coefficients[1], -3.0, 1e-3);
  EXPECT_NEAR(p.coefficients[2], 0.5, 1e-3);
  EXPECT_NEAR(p.coefficients[3], 0.25, 1e-4);
  for (int k = 4; k < 12; ++k) EXPECT_NEAR(p.coefficients[static_cast<size_t>(k)], 0.0, 1e-4);

  const bloc_fonction b = bloc_polynome(p.coefficients, 3);
  EXPECT_EQ(b.type(), 304);
  EXPECT_EQ(b.page(), 0);
  EXPECT_EQ(b.cellule(), 4);
  EXPECT_EQ(b.libelle(), "Polynomial");
  for (int k = 0; k < 12; ++k) {
    EXPECT_FLOAT_EQ(b.port(k / 4, 1 + k % 4), k <= 3 ? static_cast<float>(k) : -1.0f) << k;
    EXPECT_FLOAT_EQ(b.port(3 + k / 4, k % 4), k <= 3 ? p.coefficients[static_cast<size_t>(k)] : 0.0f) << k;
  }
}

// Too few records of the channel after the first samples, or two samples on one
// record: reported, and no coefficient.
TEST(PolynomeHoro, ItNeedsDistinctSamplesInsideTheRecords) {
  std::vector<enreg_hvs> e{enreg_essai(0, 1000, 1), enreg_essai(0, 2000, 2), enreg_essai(1, 9000, 5)};
  zoom_horo z{0, 10000, 0, 3};
  EXPECT_EQ(ajuste_polynome(e, voies(), z, 9000, 0, 2).issue, issue_polynome::echantillons_manquants)
      << "the third sample would be read past the records";

  e.push_back(enreg_essai(0, 9500, 4));
  z.fin_index = 4;
  // m = 3166: targets 1583, 4749, 7915: the last two both find the record at 9500.
  const ajustement_polynome p = ajuste_polynome(e, voies(), z, 9500, 0, 2);
  EXPECT_EQ(p.issue, issue_polynome::echantillons_confondus);
  EXPECT_EQ(p.coefficients, (std::array<float, 12>{}));
}
