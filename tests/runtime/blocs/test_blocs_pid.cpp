#include <cmath>

#include "tests/runtime/blocs/blocs_essai.h"

namespace {

class BlocsPid : public BlocsEssai {
 protected:
  // 0: set point 1; 1: PID (set point - plant); 2: plant, a first order of gain 1, Ta = 1 s.
  void boucle(int16_t type, float kp, float un_sur_ti) {
    ajoute(103, {T, 1, 100});
    constante(B(0), 6, 1);
    ajoute(type, {T, kp, 100, un_sur_ti, 0, 0});
    ajoute(300, {T, 1, 100, 1});
    lie(0, 3, 1, 0);
    lie(2, 4, 1, 1);
    lie(1, 3, 2, 0);
    demarre();
  }
  static constexpr float T = 0.25f;
};

TEST_F(BlocsPid, ParalleleEtMixteDonnentLeursPremiersTermes) {
  boucle(307, 2, 1);
  calcule(T);
  // e = 1: P = 2, I = (1 + 0) x 0.25 x 0.5 x 1.
  EXPECT_NEAR(sortie(1), 2.125f, 1e-6);
  bloc.assign(taille_bloc_projet, 0);
  tables_vers_projet();
  boucle(308, 2, 1);
  calcule(T);
  EXPECT_NEAR(sortie(1), 2 * 1.125f, 1e-6);
}

TEST_F(BlocsPid, LaBoucleRejointLaConsigneSansEcart) {
  for (int16_t type : {307, 308}) {
    bloc.assign(taille_bloc_projet, 0);
    tables_vers_projet();
    boucle(type, 1, 1);
    calcule(T, 240);
    EXPECT_NEAR(sortie(2), 1, 1e-3) << type;
    EXPECT_NEAR(sortie(1), 1, 1e-3) << type;
  }
}

TEST_F(BlocsPid, LesTermesVontDansLeursVariables) {
  bloc_fonction& b = ajoute(307, {T, 2, 100, 1, 1, 3});
  b.port(4, 0, 1);   // P into real 0
  b.port(4, 1, 2);   // I into real 1
  b.port(4, 2, 1e30f);  // D: no such variable
  demarre();
  B(0).port(0, 0, 1);
  calcule(T);
  EXPECT_EQ(reel(0), 2);
  EXPECT_EQ(reel(1), 0.125f);
  // D = (1 - 0) x 3: in the output, in no variable.
  EXPECT_NEAR(sortie(0), 2 + 0.125f + 3, 1e-6);
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(BlocsPid, LeModeManuelSortLaSommeDesVariablesMemeAuDelaDeLaSaturation) {
  for (int16_t type : {307, 308}) {
    bloc.assign(taille_bloc_projet, 0);
    tables_vers_projet();
    bloc_fonction& b = ajoute(type, {T, 2, 10, 1});
    b.port(4, 0, 1);
    b.port(4, 1, 2);
    b.port(4, 2, 3);
    booleen(b, 7, true);
    ajoute(202, {T, 1, 100});  // evaluated after the manual output is read again
    reel(0, 4);
    reel(1, 5);
    reel(2, 6);
    demarre();
    calcule(T);
    const float attendu = type == 308 ? 30.0f : 15.0f;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(sortie(0, k), attendu) << type;
    EXPECT_EQ(B(0).port(1, 3), 5);
  }
  // A variable number beyond the table names no variable, and charges no fault anywhere.
  B(0).port(4, 2, 1e30f);
  calcule(T);
  EXPECT_EQ(sortie(0), 2 * (4 + 5));
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(BlocsPid, LIntegraleTientEnButee) {
  bloc_fonction& b = ajoute(307, {T, 1, 2, 1});
  constante(b, 8, -1);  // saturation min
  demarre();
  B(0).port(0, 0, 4);
  calcule(T);
  EXPECT_EQ(sortie(0), 2);
  const float I = B(0).port(1, 3);
  calcule(T, 3);
  EXPECT_EQ(B(0).port(1, 3), I);
  B(0).port(0, 0, -6);
  calcule(T, 2);
  EXPECT_EQ(sortie(0), -1);
  const float I2 = B(0).port(1, 3);
  calcule(T, 2);
  EXPECT_EQ(B(0).port(1, 3), I2);
}

}  // namespace
