/*
 * Checks the filter blocks of types 300 to 306 against their closed-form step responses. The step
 * is written into input row 0 before the first call. apres runs the given number of calls and
 * returns output 1. The formulas carry a lag of one period.
 */
#include <cmath>
#include <functional>

#include "runtime/blocs/coefficients_ordre2.h"
#include "tests/runtime/blocs/blocs_essai.h"

namespace {

class BlocsFiltres : public BlocsEssai {
 protected:
  // Block 0 fed by a step of X from the first call (an unlinked input), period T.
  void echelon(float X) {
    demarre();
    B(0).port(0, 0, X);
  }
  // Output 1 after n evaluations on time.
  float apres(int n, float T) {
    // Runs only the calls still to do, so a test tracks with fait how many have already run.
    for (int c = 0; c < n; ++c) calcule(T);
    return sortie(0);
  }
};

constexpr float T = 0.25f;

TEST_F(BlocsFiltres, PremierOrdreSuitSaFormuleAvecUnePeriodeDeRetard) {
  // Gain 3 on a step of 2 tends to 6, with Ta = 1.5.
  ajoute(300, {T, 3, 1000, 1.5f});
  echelon(2);
  // y(nT) = K X (1 - exp(-(n - 1) T / Ta)).
  int fait = 0;
  for (int n : {1, 2, 5, 9, 17}) {
    const float y = apres(n - fait, T);
    fait = n;
    EXPECT_NEAR(y, 6 * (1 - std::exp(-(n - 1) * T / 1.5)), 1e-5) << n;
  }
}

TEST_F(BlocsFiltres, PremierOrdreSansConstanteSuitAvecUnRetard) {
  // With no time constant the output reaches K X one call late: 0, then 2.
  ajoute(300, {T, 1, 1000, 0});
  echelon(2);
  EXPECT_EQ(apres(1, T), 0);
  EXPECT_EQ(apres(1, T), 2);
}

struct reponse_ordre2 {
  const char* nom;
  float z;
  std::function<double(double)> formule;  // unit gain, Ta = 1
};

TEST_F(BlocsFiltres, SecondOrdreSuitSaReponseIndicielleDansLesTroisRegimes) {
  const reponse_ordre2 cas_[] = {
      {"oscillant", 0.5f,
       [](double t) {
         const double w = std::sqrt(0.75);
         return 1 - std::exp(-0.5 * t) * (std::cos(w * t) + 0.5 / w * std::sin(w * t));
       }},
      {"critique", 1.0f, [](double t) { return 1 - (1 + t) * std::exp(-t); }},
      {"amorti", 2.0f,
       [](double t) {
         const double T1 = 2 + std::sqrt(3.0), T2 = 2 - std::sqrt(3.0);
         return 1 - (T1 * std::exp(-t / T1) - T2 * std::exp(-t / T2)) / (T1 - T2);
       }},
  };
  for (const auto& c : cas_) {
    // Empties the block and rebuilds the tables so each case's filter is again block 0 in an
    // otherwise empty table.
    bloc.assign(taille_bloc_projet, 0);
    tables_vers_projet();
    // Gain 2 on a step of 1.5 tends to 3; z of 0.5, 1 and 2 cover the three regimes.
    ajoute(301, {T, 2, 1000, 1, c.z});
    echelon(1.5f);
    int fait = 0;
    for (int n : {2, 5, 9, 17, 41}) {
      const float y = apres(n - fait, T);
      fait = n;
      // The step reaches the recurrence one evaluation later.
      EXPECT_NEAR(y, 3 * c.formule((n - 1) * T), 2e-5) << c.nom << " " << n;
    }
  }
}

TEST_F(BlocsFiltres, AutourDeLAmortissementCritiqueLesFormulesCritiquesServent) {
  bloc_fonction a{}, b{};
  // Coefficient rows 4 and 5 must match exactly for z a few millionths either side of 1, so
  // near-critical damping uses the critical formulas.
  for (float z : {0.99995f, 1.000005f}) {
    const float critique[9] = {T, 2, 0, 1, 1};
    const float voisin[9] = {T, 2, 0, 1, z};
    coef_ordre2(a, critique);
    coef_ordre2(b, voisin);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(a.port(4, k), b.port(4, k)) << z;
      EXPECT_EQ(a.port(5, k), b.port(5, k)) << z;
    }
  }
}

TEST_F(BlocsFiltres, SecondOrdreEnRetardAvanceVersLaValeurSuivante) {
  ajoute(301, {T, 1, 1000, 1, 1});
  echelon(1);
  calcule(T);  // on time: x1 = 1
  // A late call of 0.3 gives f = (0.3 - 0.25) / 0.25 = 0.2, so the output goes a fifth of the way
  // from y1 toward the next recurrence value, which the block keeps in row 3.
  calcule(0.3f);
  const float b1 = B(0).port(4, 0), b2 = B(0).port(4, 1), a1 = B(0).port(5, 0);
  const float y1 = b1;
  const float suivante = b1 + b2 - a1 * y1;
  const float f = (0.3f - T) / T;
  EXPECT_NEAR(sortie(0), (1 - f) * y1 + f * suivante, 1e-6);
  EXPECT_NEAR(B(0).port(3, 0), suivante, 1e-6);
}

TEST_F(BlocsFiltres, DephasageNonMinimalTendVersSonGain) {
  ajoute(306, {T, 2, 1000, 1, 0.5f});
  echelon(1);
  // After 200 periods the output tends to gain 2 times the step of 1.
  EXPECT_NEAR(apres(200, T), 2, 1e-4);
}

TEST_F(BlocsFiltres, PasseHautEtAvanceRetard) {
  ajoute(302, {T, 1, 1000, 1});
  ajoute(303, {T, 1, 1000, 1, 2});
  demarre();
  B(0).port(0, 0, 1);
  B(1).port(0, 0, 1);
  calcule(T);
  const float a = std::exp(-T);
  EXPECT_NEAR(sortie(0), 1, 1e-6);
  EXPECT_NEAR(sortie(1), 2, 1e-6);  // (1 + c) x, c = (2 - 1) / 1
  calcule(T);
  // The high-pass output decays by exp(-T) each period under a held input.
  EXPECT_NEAR(sortie(0), a, 1e-6);
  EXPECT_NEAR(sortie(1), 2 - (1 + a) + 2 * a, 1e-6);
}

TEST_F(BlocsFiltres, PolynomeDesCouples) {
  bloc_fonction& b = ajoute(304, {T, 2, 1000, 1});
  b.port(0, 1, 0);
  b.port(3, 0, 2);
  b.port(0, 2, 5);
  b.port(3, 1, 3);
  b.port(0, 3, -1);
  // The -1 in row 0, column 3 ends the couples, so the 100 after it is never used; at x = 0 the
  // output is 2.
  b.port(3, 2, 100);  // after the end mark
  demarre();
  for (float x : {0.0f, 2.0f, -1.0f}) {
    B(0).port(0, 0, x);
    calcule(T);
    EXPECT_EQ(sortie(0), x == 0 ? 2 : (2 + 3 * x + 1) * 2) << x;
  }
}

}  // namespace
