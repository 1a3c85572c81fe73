/*
 * Exercises the dynamic and arithmetic blocks of types 200 to 209 one evaluation at a time. Inputs
 * are written straight into the block's port rows instead of being linked, and outputs are read
 * back after each calcule. The first parameter is the period each calcule step is measured
 * against.
 */
#include <cmath>

#include "tests/runtime/blocs/blocs_essai.h"

namespace {

using BlocsCircuits = BlocsEssai;

TEST_F(BlocsCircuits, IntegrateurTrapezes) {
  ajoute(200, {0.25f, 2, 100});
  demarre();
  B(0).port(0, 0, 1);
  calcule(0.25f, 8);
  // (1 + 0) x 0.125 x 2, then 0.5 per period.
  EXPECT_NEAR(sortie(0), 0.25f + 7 * 0.5f, 1e-6);
  EXPECT_EQ(B(0).etat_2(), 0.0f);  // clock restarted
  B(0).port(1, 0, 1);              // x = 0
  // This period adds 0.25, half of the 0.5 of a constant period, which takes the output from 3.75
  // to 4.
  calcule(0.25f);
  EXPECT_NEAR(sortie(0), 3.75f + 0.25f, 1e-6);
}

TEST_F(BlocsCircuits, IntegrateurAvecMinimumEtSaturation) {
  ajoute(200, {0.25f, 1, 1, 0, -0.5f});
  demarre();
  B(0).port(1, 0, 4);  // x = -4
  // The output is held at -0.5 going down and at 1 going up, both limits taken from the parameter
  // list.
  calcule(0.25f, 3);
  EXPECT_EQ(sortie(0), -0.5f);
  B(0).port(1, 0, -40);
  calcule(0.25f, 3);
  EXPECT_EQ(sortie(0), 1.0f);
}

TEST_F(BlocsCircuits, DerivateurSommateurMultiplicateurPuissanceSeuil) {
  ajoute(201, {0.25f, 1, 100});
  ajoute(202, {0.25f, 2, 100});
  ajoute(203, {0.25f, 3, 100});
  ajoute(206, {0.25f, 1, 100, 2});
  ajoute(205, {0.25f, 2, 3, 1});
  demarre();
  // The same three inputs 3, 1 and 2 go to all five blocks.
  for (int i = 0; i < 5; ++i) {
    B(i).port(0, 0, 3);
    B(i).port(1, 0, 1);
    B(i).port(2, 0, 2);
  }
  calcule(0.25f);
  EXPECT_EQ(sortie(0), 4 / 0.25f);
  EXPECT_EQ(sortie(1), 8);
  EXPECT_EQ(sortie(2), 18);
  EXPECT_EQ(sortie(3), 16);
  EXPECT_EQ(sortie(4), 3);  // 2 x (4 - 1) = 6, saturated to 3
  // With the inputs unchanged the derivative falls back to 0.
  calcule(0.25f);
  EXPECT_EQ(sortie(0), 0);
  B(4).port(0, 0, 0.5f);  // x = 1.5: 2 x 0.5
  calcule(0.25f);
  EXPECT_EQ(sortie(4), 1);
}

TEST_F(BlocsCircuits, RetardDeTroisPeriodes) {
  bloc_fonction& b = ajoute(204, {1, 2, 100, 3, 0, 0});
  (void)b;
  demarre();
  // blocs_init runs after demarre and before the first evaluation.
  blocs_init(table(), nombre());
  std::vector<float> vu;
  for (int s = 1; s <= 7; ++s) {
    B(0).port(0, 0, static_cast<float>(s));  // the input at second s
    // Two half-second calls make one second of block time, so the output read each second is twice
    // the input of three seconds earlier.
    calcule(0.5f);
    calcule(0.5f);
    vu.push_back(sortie(0, 3));
  }
  // The input of three seconds earlier, times the gain.
  EXPECT_EQ(vu, (std::vector<float>{0, 0, 0, 2, 4, 6, 8}));
}

TEST_F(BlocsCircuits, RetardEtMoyennePartentDeLaValeurInitiale) {
  ajoute(204, {1, 1, 100, 2, 0, 4});
  ajoute(209, {0.25f, 1, 100, 3, 0, 4});
  demarre();
  // Right after init the average already outputs the initial value 4.
  blocs_init(table(), nombre());
  EXPECT_EQ(sortie(1, 3), 4);
  B(0).port(0, 0, 1);
  B(1).port(0, 0, 1);
  calcule(0.5f, 2);
  EXPECT_EQ(sortie(0, 3), 4);
  EXPECT_EQ(sortie(1, 3), 1);  // the line holds 4s, but the count starts again from 0
}

TEST_F(BlocsCircuits, RetardDePeriodeNulleNeBouclePas) {
  ajoute(204, {0, 1, 100, 3, 0, 0});
  demarre();
  B(0).port(0, 0, 5);
  // A zero period must still let each call return; the output stays 0.
  calcule(0.25f, 3);
  EXPECT_EQ(sortie(0, 3), 0);
}

TEST_F(BlocsCircuits, MoyenneCommenceAUnEchantillonEtGranditJusquaN) {
  ajoute(209, {0.25f, 1, 100, 4, 0, 0});
  demarre();
  // Over four samples, 4, 8, 6, 2 and then 10 give (8 + 6 + 2 + 10) / 4 = 6.5 once the window is
  // full.
  blocs_init(table(), nombre());
  std::vector<float> vu;
  for (float v : {4.0f, 8.0f, 6.0f, 2.0f, 10.0f}) {
    B(0).port(0, 0, v);
    calcule(0.25f);
    vu.push_back(sortie(0, 3));
  }
  // The input of the evaluation enters the line first: 4, (8+4)/2, (6+8+4)/3, then the last four.
  EXPECT_EQ(vu, (std::vector<float>{4, 6, 6, 5, 6.5f}));
}

TEST_F(BlocsCircuits, MiniMaxi) {
  ajoute(207, {0.25f, 1, 100});
  ajoute(208, {0.25f, 1, 100});
  demarre();
  for (int i = 0; i < 2; ++i) {
    B(i).port(0, 0, 3);
    B(i).port(2, 0, -2);
  }
  calcule(0.25f);
  EXPECT_EQ(sortie(0), -2);
  EXPECT_EQ(sortie(1), 3);
}

}  // namespace
