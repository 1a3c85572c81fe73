/*
 * Checks source blocks by sampling block 0's output over time: a rise-hold-fall wave, a sine with
 * phase and cut, noise around a mean, an exponential with a base input, and a set-point list.
 * releve runs the calls and keeps the output at chosen instants in a map, so a whole profile is
 * compared at once.
 */
#include <cmath>
#include <map>

#include "tests/runtime/blocs/blocs_essai.h"

namespace {

using BlocsSources = BlocsEssai;

// Output 1 of block 0 at the chosen times (calls of dt seconds from t = dt).
std::map<float, float> releve(float dt, float fin, std::initializer_list<float> instants) {
  std::map<float, float> r;
  // Rounding keeps a quotient such as 31.9999 from truncating to 31; 8 s at 0.25 s gives 32 calls.
  int appels = static_cast<int>(std::lround(fin / dt));
  for (int c = 1; c <= appels; ++c) {
    BlocsEssai::calcule(dt);
    // An instant is taken at the call within half a step of it, e.g. 5.5 at call 22; an instant
    // between calls gets no entry, and r.at would then throw.
    for (float t : instants)
      if (std::fabs(t - c * dt) < dt / 2) r[t] = BlocsEssai::sortie(0);
  }
  return r;
}

TEST_F(BlocsSources, CarreTriangleMonteTientDescendEtRecommence) {
  ajoute(100, {0.25f, 0, 10, 1, 2, 1});
  demarre();
  const auto r = releve(0.25f, 8, {1, 2, 3, 4, 5, 5.5f, 6, 7, 8});
  // The output rises from 0 at 1 s to 10 at 3 s, holds to 4 s, falls to 0 at 6 s, holds, and is
  // rising again at 8 s.
  const std::map<float, float> attendu = {{1, 0}, {2, 5}, {3, 10}, {4, 10}, {5, 5}, {5.5f, 2.5f}, {6, 0}, {7, 0},
                                          {8, 5}};
  EXPECT_EQ(r, attendu);
}

TEST_F(BlocsSources, CarreSansMonteeEstUnCreneauSansDefaut) {
  ajoute(100, {0.25f, 2, 2, 1, 0, 1});
  demarre();
  const auto r = releve(0.25f, 3, {1, 1.5f, 2, 2.25f});
  EXPECT_EQ(r.at(1), 2);
  EXPECT_EQ(r.at(1.5f), 2);
  EXPECT_EQ(r.at(2.25f), 2);
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(BlocsSources, SinusAvecPhaseEtCoupure) {
  ajoute(101, {0.25f, 2, 10, 90, 2, 1.5f});  // 2 sin(pi t + pi/2), cut from 1.5 s in each period
  demarre();
  const auto r = releve(0.25f, 4, {0.5f, 1, 1.25f, 1.5f, 2.5f, 3});
  EXPECT_NEAR(r.at(0.5f), 0, 1e-5);
  EXPECT_NEAR(r.at(1), -2, 1e-5);
  // 2 sin(1.25π + π/2) = 2 cos(1.25π) = -2 sin(π/4).
  EXPECT_NEAR(r.at(1.25f), -2 * std::sin(0.25 * M_PI), 1e-5);
  EXPECT_EQ(r.at(1.5f), 0);
  EXPECT_NEAR(r.at(2.5f), 0, 1e-5);  // t = 0.5 s of the second period
  EXPECT_NEAR(r.at(3), -2, 1e-5);
}

TEST_F(BlocsSources, SinusDePeriodeNulleResteASaPhase) {
  ajoute(101, {0.25f, 2, 10, 90, 0, 100});
  demarre();
  calcule(0.25f, 3);
  EXPECT_NEAR(sortie(0), 2, 1e-6);
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(BlocsSources, BruitBlancResteALaMoyennePendantLeTempsMort) {
  ajoute(102, {0.25f, 1, 5, 4, 1});
  demarre();
  calcule(0.25f, 4);
  EXPECT_EQ(sortie(0), 5);
  for (int c = 0; c < 11; ++c) {
    calcule(0.25f);
    EXPECT_GE(sortie(0), 4.0f);
    EXPECT_LT(sortie(0), 6.0f);
  }
  calcule(0.25f, 2);  // t back to 0.25 in the next period
  EXPECT_EQ(sortie(0), 5);
}

TEST_F(BlocsSources, ExpEtEntreeDeBase) {
  ajoute(104, {0.25f, 3, 2, 10});
  ajoute(103, {0.25f, 2, 5});
  constante(B(1), 6, 1.5f);
  constante(B(1), 8, 4.0f);
  demarre();
  calcule(0.25f, 4);
  EXPECT_NEAR(sortie(0), 3 * std::exp(-0.5), 1e-6);
  EXPECT_EQ(sortie(1, 1), 3.0f);
  EXPECT_EQ(sortie(1, 2), 0.0f);  // operand 7 not given
  EXPECT_EQ(sortie(1, 3), 5.0f);  // saturated, no offset
}

TEST_F(BlocsSources, ConsignesParcourentLaListePuisReviennent) {
  bloc_fonction& b = ajoute(106, {0.25f, 2, 1, 4});
  // Pairs (1 s, 3), (2 s, 5), end.
  b.port(0, 1, 1);
  b.port(3, 0, 3);
  b.port(0, 2, 2);
  b.port(3, 1, 5);
  b.port(0, 3, -1);
  demarre();
  blocs_init(table(), nombre());
  EXPECT_EQ(sortie(0), 1);
  const auto r = releve(0.25f, 5, {0.75f, 1, 1.75f, 2, 3.75f, 4, 4.25f});
  EXPECT_EQ(r.at(0.75f), 1);
  // Each listed value shows doubled (3 gives 6, 5 gives 10), and at 4 s the output is back to the
  // 1 read right after blocs_init.
  EXPECT_EQ(r.at(1), 6);
  EXPECT_EQ(r.at(1.75f), 6);
  EXPECT_EQ(r.at(2), 10);
  EXPECT_EQ(r.at(3.75f), 10);
  EXPECT_EQ(r.at(4), 1);
}

}  // namespace
