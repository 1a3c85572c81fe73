/*
 * Checks conveyor blocks of type 305 and screw blocks of type 309 period by period: advance by one
 * cell, sharing by a coefficient, running backwards, two belts in series, excess sent back, a rate
 * per second, and cell counts out of range. tapis reads a block's cells so a whole belt is
 * compared at once.
 */
#include <cmath>
#include <vector>

#include "tests/runtime/blocs/blocs_essai.h"

namespace {

using BlocsTransport = BlocsEssai;
constexpr float T = 0.25f;

// Cells s[3] .. s[N + 2] of a conveyor.
std::vector<float> tapis(int i, int N) {
  std::vector<float> r;
  // Slot c sits at port c % 6 of row c / 6, so s[3]..s[5] are ports 3..5 of row 0 and s[6] is port
  // 0 of row 1.
  for (int c = 3; c < N + 3; ++c) r.push_back(BlocsEssai::B(i).port(c % 6, c / 6));
  return r;
}

TEST_F(BlocsTransport, ConvoyeurAvanceDUneCelluleParPeriode) {
  bloc_fonction& b = ajoute(305, {T, 1, 100, 3, 0, 0});
  constante(b, 8, 1);
  demarre();
  blocs_init(table(), nombre());
  B(0).port(0, 0, 1);
  calcule(T, 3);
  EXPECT_EQ(tapis(0, 3), (std::vector<float>{1, 1, 1}));
  // Output 2 equals the sum of the three cells, 1 + 1 + 1; output 1 receives the first load only
  // in the fourth period.
  EXPECT_EQ(sortie(0, 2), 3);
  EXPECT_EQ(sortie(0, 1), 0);
  calcule(T);
  EXPECT_EQ(sortie(0, 1), 1);
}

TEST_F(BlocsTransport, ConvoyeurACoefficientDeuxPartageLEntree) {
  bloc_fonction& b = ajoute(305, {T, 1, 100, 3, 0, 0});
  constante(b, 8, 2);
  demarre();
  blocs_init(table(), nombre());
  B(0).port(0, 0, 1);
  calcule(T);
  // With coefficient 2 the first period puts 0.5 in each of two cells, and the second period fills
  // the third.
  EXPECT_EQ(tapis(0, 3), (std::vector<float>{0.5f, 0.5f, 0}));
  calcule(T);
  EXPECT_EQ(tapis(0, 3), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(sortie(0, 1), 0.5f);
}

TEST_F(BlocsTransport, ConvoyeurEnArriereRendALEntree) {
  bloc_fonction& b = ajoute(305, {T, 1, 100, 2, 0, 0});
  constante(b, 8, -1);
  demarre();
  blocs_init(table(), nombre());
  B(0).port(2, 0, 3);  // input 3 enters at the far end
  calcule(T, 2);
  EXPECT_EQ(tapis(0, 2), (std::vector<float>{3, 3}));
  EXPECT_EQ(sortie(0, 3), 0);
  calcule(T);
  EXPECT_EQ(sortie(0, 3), 3);
}

TEST_F(BlocsTransport, DeuxConvoyeursEnSerieSePassentLaMatiereDansLeMemeCycle) {
  bloc_fonction& aval = ajoute(305, {T, 1, 100, 2, 0, 0});
  constante(aval, 8, 1);
  bloc_fonction& amont = ajoute(305, {T, 1, 100, 1, 0, 0});
  constante(amont, 8, 1);
  // Block 1's output 3 feeds block 0's input 0, though block 1 is placed after block 0.
  lie(1, 3, 0, 0);
  demarre();
  blocs_init(table(), nombre());
  B(1).port(0, 0, 4);
  calcule(T);
  EXPECT_EQ(tapis(0, 2), (std::vector<float>{0, 0}));
  calcule(T);
  EXPECT_EQ(tapis(0, 2), (std::vector<float>{4, 0}));
  EXPECT_EQ(sortie(0, 2), 4);
  EXPECT_EQ(sortie(1, 1), 0);
}

TEST_F(BlocsTransport, VisRenvoieLExcesVersLEntree) {
  ajoute(309, {T, 1, 4, 3, 0, 0});
  demarre();
  B(0).port(0, 0, 0);
  B(0).port(3, 0, 10);  // s[3], the last cell
  calcule(T);
  EXPECT_EQ(sortie(0, 3), 4);
  EXPECT_EQ(B(0).port(1, 0), 1);  // s[1]
  EXPECT_EQ(B(0).port(2, 0), 2);
  EXPECT_EQ(B(0).port(3, 0), 3);
  // Of the 10 in the last cell, 4 leaves by output 3 and 6 goes back as 1, 2, 3 in s[1]..s[3], the
  // total that output 2 reports.
  EXPECT_EQ(sortie(0, 2), 6);
}

TEST_F(BlocsTransport, VisRecoitUnDebitParPeriode) {
  ajoute(103, {T, 1, 100});
  constante(B(0), 6, 8);
  bloc_fonction& b = ajoute(309, {T, 1, 100, 2, 0, 0});
  constante(b, 8, 1);  // the input is a rate per second
  lie(0, 3, 1, 0);
  demarre();
  calcule(T, 3);
  // 8 per second over a 0.25 s period brings 2 per period.
  EXPECT_EQ(sortie(1, 3), 2);
  EXPECT_EQ(sortie(1, 2), 4);
}

TEST_F(BlocsTransport, UnNombreDeCellulesHorsLimitesResteDansLaLigne) {
  ajoute(305, {T, 2, 100, 500, 0, 0});
  ajoute(309, {T, 2, 100, -3, 0, 0});
  ajoute(204, {T, 2, 100, 1e9f, 0, 0});
  ajoute(209, {T, 2, 100, std::nanf(""), 0, 0});
  ajoute(305, {0, 2, 100, 3, 0, 0});  // and a period of 0
  constante(B(0), 8, 1);
  constante(B(4), 8, 1);
  demarre();
  blocs_init(table(), nombre());
  calcule(T, 40);
  // After 40 cycles with cell counts of 500, -3, 1e9 and NaN and a zero period, each block must
  // keep its type and label and have no NaN in its state.
  const int16_t types[] = {305, 309, 204, 209, 305};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(B(i).type(), types[i]) << i;  // the neighbours' bytes are intact
    EXPECT_EQ(B(i).libelle(), "B" + std::to_string(i));
    EXPECT_FALSE(std::isnan(B(i).etat_2())) << i;
    EXPECT_FALSE(std::isnan(B(i).temps_cumule())) << i;
  }
}

}  // namespace
