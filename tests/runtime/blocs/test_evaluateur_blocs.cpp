#include <gmock/gmock.h>

#include "tests/runtime/blocs/blocs_essai.h"
#include "runtime/run/run_en_cours.h"

using ::testing::HasSubstr;

namespace {

// An integrator of a constant 1 (gain 1) grows by its period at each evaluation.
bloc_fonction& compteur(float periode) {
  bloc_fonction& b = BlocsEssai::ajoute(200, {periode, 1, 1000});
  return b;
}

class Evaluateur : public BlocsEssai {
 protected:
  void entree_un(int i) { B(i).port(0, 0, 1.0f); }
};

TEST_F(Evaluateur, UnBlocEstEvalueAChaqueFoisQueSaPeriodeEstEcoulee) {
  compteur(0.25f);
  demarre();
  entree_un(0);
  std::vector<float> vu;
  for (int c = 0; c < 6; ++c) {
    calcule(0.125f);
    vu.push_back(sortie(0));
  }
  // Evaluated at the 2nd, 4th and 6th calls: trapezoid (1 + 0) / 2 x 0.25, then + 0.25.
  EXPECT_THAT(vu, ::testing::ElementsAre(0.0f, 0.125f, 0.125f, 0.375f, 0.375f, 0.625f));
  EXPECT_TRUE(journal->barre().empty());
}

TEST_F(Evaluateur, UnCycleTropLentBorneLeTempsCumuleEtLAnnonceUneFoisParAppel) {
  compteur(0.2f);
  compteur(0.2f);
  demarre();
  entree_un(0);
  entree_un(1);
  calcule(0.5f);
  EXPECT_NEAR(B(0).temps_cumule(), 0.399f - 0.2f, 1e-6);
  // The second overrunning block is neither clamped nor announced.
  EXPECT_NEAR(B(1).temps_cumule(), 0.5f - 0.2f, 1e-6);
  const auto barre = journal->barre();
  ASSERT_EQ(barre.size(), 1u);
  EXPECT_THAT(barre[0], HasSubstr("Period "));
  EXPECT_THAT(barre[0], HasSubstr("B0(C=0.399s - P=0.200s TB=0.500s)"));
  // Evaluated once per call all the same.
  EXPECT_GT(sortie(0), 0.0f);
}

TEST_F(Evaluateur, UnePeriodeNullePremiereEnRetardNEstPasEvaluee) {
  compteur(0.0f);
  demarre();
  entree_un(0);
  calcule(0.1f);
  EXPECT_EQ(sortie(0), 0.0f);
  EXPECT_NEAR(B(0).temps_cumule(), -0.001f, 1e-7);

  // Behind another overrunning block it is not clamped, and is evaluated.
  bloc.assign(taille_bloc_projet, 0);
  tables_vers_projet();
  compteur(0.2f);
  compteur(0.0f);
  demarre();
  entree_un(1);
  calcule(0.5f);
  EXPECT_GT(sortie(1), 0.0f);
}

TEST_F(Evaluateur, UnBlocPlaceApresDonneLaValeurDuCyclePrecedent) {
  ajoute(202, {0.25f, 1, 100});  // summator reading the source placed after it
  ajoute(103, {0.25f, 1, 100});  // In_Base of a constant 7
  constante(B(1), 6, 7.0f);
  lie(1, 3, 0, 0);
  demarre();
  calcule(0.25f);
  EXPECT_EQ(sortie(1), 7.0f);
  EXPECT_EQ(sortie(0), 0.0f);
  calcule(0.25f);
  EXPECT_EQ(sortie(0), 7.0f);
}

TEST_F(Evaluateur, UnBlocInvalideGardeSesSortiesEtSonHorloge) {
  compteur(0.25f);
  booleen(B(0), 6, true);
  demarre();
  entree_un(0);
  calcule(0.25f, 2);
  const float avant = sortie(0);
  const float horloge = B(0).etat_2();
  booleen(B(0), 6, false);
  calcule(0.25f, 3);
  EXPECT_EQ(sortie(0), avant);
  EXPECT_EQ(B(0).etat_2(), horloge);
  EXPECT_EQ(B(0).temps_cumule(), 0.0f);
}

TEST_F(Evaluateur, LeResetParOperandeEffaceLesSorties) {
  compteur(0.25f);
  demarre();
  entree_un(0);
  calcule(0.25f, 3);
  EXPECT_GT(sortie(0), 0.0f);
  booleen(B(0), 7, true);
  calcule(0.25f);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(sortie(0, k), 0.0f);
}

TEST_F(Evaluateur, CinqBlocsEnDefautArretentLeProgramme) {
  for (int i = 0; i < 6; ++i) ajoute(203, {0.25f, 1, 10});  // 1 x 1 / 0
  demarre();
  for (int i = 0; i < 6; ++i) B(i).port(1, 0, 0.0f);
  calcule(0.25f);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 6u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lignes[i].titre, "Function Error:");
    EXPECT_EQ(lignes[i].texte, "Main->B" + std::to_string(i) + " Code= ZERODIVIDE Block=" + std::to_string(i));
  }
  EXPECT_EQ(lignes[5].texte, "Program stopped");
  EXPECT_TRUE(run().programmes.demande_arret);
  EXPECT_EQ(minuteries, std::vector<int>{50000});
  // The sixth block was not evaluated.
  EXPECT_EQ(sortie(5), 0.0f);
  EXPECT_EQ(sortie(4), 10.0f);
}

TEST_F(Evaluateur, UnMemeDefautAChaqueCycleNeVaQuUneFoisAuJournal) {
  ajoute(203, {0.25f, 1, 10});
  demarre();
  B(0).port(1, 0, 0.0f);
  calcule(0.25f, 4);
  EXPECT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->barre().size(), 1u + 3u);  // the journal line shows too
  EXPECT_FALSE(run().programmes.demande_arret);
}

TEST_F(Evaluateur, UnTypeInconnuEstSignale) {
  ajoute(150, {0.25f});
  demarre();
  calcule(0.25f);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].texte, "Main->B0 Code= UNKNOW INSTRUCTION Block=0");
}

TEST_F(Evaluateur, LInitialisationEvalueTroisFoisAUneSecondeSansDefaut) {
  ajoute(200, {0.25f, 1, 1000, 5});  // integrator, initial value 5
  ajoute(203, {0.25f, 1, 10});
  demarre();
  B(0).port(0, 0, 1.0f);
  B(1).port(1, 0, 0.0f);
  blocs_init(table(), nombre());
  EXPECT_EQ(run().mode_blocs, 0u);
  EXPECT_TRUE(journal->lignes().empty());
  EXPECT_EQ(sortie(0), 5.0f);
  EXPECT_EQ(B(0).temps_cumule(), 0.0f);
  EXPECT_EQ(B(0).etat_2(), 0.0f);
  EXPECT_EQ(erreur_execution, 0);
  EXPECT_EQ(test_erreur_fpu(), 0);
}

TEST_F(Evaluateur, UnLienHorsDeLaTableOuUnSelecteurHorsDesPortsNeLitRien) {
  ajoute(202, {0.25f, 1, 100});
  demarre();
  B(0).lien(0, 12);  // resolved to no block: kept, but outside the two blocks
  B(0).port(0, 0, 2.0f);
  ajoute(202, {0.25f, 1, 100});
  B(1).lien(0, 0);
  B(1).port_lie(0, 9);
  B(1).port(0, 0, 3.0f);
  calcule(0.25f);
  EXPECT_EQ(sortie(0), 2.0f);
  EXPECT_EQ(sortie(1), 3.0f);
}

TEST_F(Evaluateur, EnAnalyseLePasEstLaPeriodeEtLesDefautsSeTaisent) {
  compteur(5.0f);                       // its own period is ignored
  ajoute(204, {1, 1, 100, 2, 0, 0});    // a delay keeps its own period to shift
  ajoute(203, {0.25f, 1, 10});
  demarre();
  entree_un(0);
  B(1).port(0, 0, 3);
  B(2).port(1, 0, 0);
  // What stopped the last run is no business of the tool.
  run().programmes.demande_appel = true;
  run().programmes.demande_arret = true;
  run().mode_blocs = MODE_ANALYSE;
  for (int c = 0; c < 4; ++c) blocs_calcule(table(), nombre(), 0.5f);
  run().mode_blocs = 0;
  EXPECT_NEAR(sortie(0), 0.25f + 3 * 0.5f, 1e-6);  // every call, with t = 0.5
  EXPECT_EQ(B(1).port(2, 0), 3);  // s[2]: two shifts in four half-seconds
  EXPECT_EQ(sortie(1, 3), 0);
  EXPECT_TRUE(journal->lignes().empty());
  EXPECT_TRUE(minuteries.empty());
}

}  // namespace
