/*
 * Checks output blocks 601, 602 and 600: outputs lit against thresholds, variables written only
 * from linked inputs, and curve traces sent through the liaisons_run hook only once a curve is
 * shown.
 */
#include "runtime/run/liaisons_run.h"
#include "enregistrements/fiche_variable.h"
#include "tests/runtime/blocs/blocs_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

using BlocsSorties = BlocsEssai;

TEST_F(BlocsSorties, LampeSAllumeAuSeuil) {
  ajoute(601, {0.25f, 2, 3});
  ajoute(601, {0.25f, 2, 0});
  ajoute(601, {0.25f, 1, -3});
  demarre();
  for (int i = 0; i < 3; ++i) {
    // All three blocks get the same inputs 1.5, 1.4 and -3, so only their parameters make their
    // outputs differ.
    B(i).port(0, 0, 1.5f);
    B(i).port(1, 0, 1.4f);
    B(i).port(2, 0, -3.0f);
  }
  calcule(0.25f);
  EXPECT_EQ(sortie(0, 1), 2);
  EXPECT_EQ(sortie(0, 2), 0);
  EXPECT_EQ(sortie(1, 1), 0);  // a threshold of 0 never lights
  EXPECT_EQ(sortie(2, 3), 1);
  EXPECT_EQ(sortie(2, 1), 0);
}

TEST_F(BlocsSorties, SortieDeBaseEcritLesVariablesDesEntreesLiees) {
  ajoute(103, {0.25f, 1, 100});
  constante(B(0), 6, 7);
  ajoute(602, {0.25f, 2, 10});
  // Operands 6 and 7 name real variables 3 and 4; the test expects linked input 0 to land in the
  // first, while unlinked input 1 leaves the second at 0.
  variable(B(1), 6, REEL, 3);
  variable(B(1), 7, REEL, 4);
  lie(0, 3, 1, 0);
  demarre();
  B(1).port(1, 0, 2);  // unlinked: not written
  calcule(0.25f);
  EXPECT_EQ(reel(3), 10);
  EXPECT_EQ(reel(4), 0);
  EXPECT_EQ(sortie(1, 1), 10);
}

TEST_F(BlocsSorties, CourbeCalculeSesSortiesEtSesTraits) {
  ajoute(103, {0.25f, 1, 100});
  constante(B(0), 6, 5);
  ajoute(600, {0.25f, 2, 20});
  lie(0, 3, 1, 0);
  std::vector<trace_courbe> traces;
  liaisons_run().dessine_courbe = [&](const trace_courbe& c) { traces.push_back(c); };
  demarre();
  calcule(0.25f);
  EXPECT_EQ(sortie(1, 1), 10);
  EXPECT_EQ(B(1).etat_3(), 9999.0f);
  EXPECT_TRUE(traces.empty());
  // Until courbe_montree is 1 no trace is sent; the next two cycles send two, and only the first
  // opens a new sheet.
  run().courbe_montree = 1;
  calcule(0.25f, 2);
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_TRUE(traces[0].nouvelle_feuille);
  EXPECT_EQ(traces[0].pas_grille, 5);
  EXPECT_FALSE(traces[0].segments[0].trace);  // x < S: the sheet only
  EXPECT_FALSE(traces[1].nouvelle_feuille);
  ASSERT_TRUE(traces[1].segments[0].trace);
  EXPECT_EQ(traces[1].segments[0].y1, 125);  // 175 - 10 x 100 / 20
  EXPECT_EQ(traces[1].segments[0].x1, traces[1].segments[0].x0 + 1);
  EXPECT_FALSE(traces[1].segments[1].trace);  // input 2 not linked
}

}  // namespace
