#include <gtest/gtest.h>

#include "runtime/grafcet/franchissement.h"
#include "tests/runtime/grafcet/grafcet_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

class EvolutionGrafcet : public GrafcetEssai {};

constexpr int CNT = 22, GO = 10, DONE = 11;

}  // namespace

TEST_F(EvolutionGrafcet, JumpSequenceDrivenByTheInstructionList) {
  calcul(0, 0, var(I, CNT), 50, entier(1), var(I, CNT));   // CNT = CNT + 1
  calcul(0, 1, var(I, CNT), 80, entier(2), var(B, GO));    // GO = CNT > 2
  calcul(0, 2, var(I, CNT), 83, entier(5), var(B, DONE));  // DONE = CNT >= 5
  L(0, 3).code(LIGNE_FIN);
  etape(0, 2, 0, 0, true);
  transition(0, 2, 1, var(B, GO));
  etape(0, 2, 2, 1);
  transition(0, 2, 3, var(B, DONE));
  saut(0, 2, 4, 0);
  demarre_grafcet();
  EXPECT_EQ(active(0), 1);
  EXPECT_TRUE(validee(0, 2, 1));

  struct attendu {
    int x0, x1, franchie;
  };
  const attendu cycles[8] = {{1, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 0, 1}, {0, 1, 1}};
  for (int c = 0; c < 8; ++c) {
    const int franchie = cycle_grafcet();
    EXPECT_EQ(courante(I, CNT), c + 1);
    EXPECT_EQ(active(0), cycles[c].x0) << "cycle " << c + 1;
    EXPECT_EQ(active(1), cycles[c].x1) << "cycle " << c + 1;
    EXPECT_EQ(franchie, cycles[c].franchie) << "cycle " << c + 1;
    EXPECT_EQ(run().grafcet.nombre_actives, 1) << "cycle " << c + 1;
    ASSERT_EQ(run().grafcet.nombre_validees, 1) << "cycle " << c + 1;
    EXPECT_EQ(run().grafcet.transitions_validees[0].rangee, cycles[c].x0 ? 1 : 3) << "cycle " << c + 1;
  }
  EXPECT_TRUE(journal->lignes().empty());
  // Every activity change was handed to the window: the initial step, then two per firing.
  EXPECT_EQ(redessins.size(), 1u + 2u * 5u);
}

// Step 0 at (2,0) above three transitions on a single line, each leading to its
// own step: every transition whose receptivity is true fires, the others are dropped.
struct cas_divergence {
  int recept[3];
};
void PrintTo(const cas_divergence& c, std::ostream* os) { *os << c.recept[0] << c.recept[1] << c.recept[2]; }

class DivergenceOu : public GrafcetEssai, public testing::WithParamInterface<cas_divergence> {};

TEST_P(DivergenceOu, FiresEveryTrueBranchAndDropsTheOthers) {
  const cas_divergence k = GetParam();
  etape(0, 2, 0, 0, true);
  ligne_haut(0, 1, 1, 3, 1);
  for (int i = 0; i < 3; ++i) {
    transition(0, 1 + i, 1, var(B, 10 + i));
    etape(0, 1 + i, 2, 1 + i);
    transition(0, 1 + i, 3, faux());
  }
  demarre_grafcet();
  EXPECT_EQ(run().grafcet.nombre_validees, 3) << "every transition on the line, left and right of the step, is enabled";
  for (int i = 0; i < 3; ++i) fixe(B, 10 + i, k.recept[i]);
  EXPECT_EQ(cycle_grafcet(), 1);
  EXPECT_EQ(active(0), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(active(1 + i), k.recept[i]) << "branch " << i;
    EXPECT_FALSE(validee(0, 1 + i, 1)) << "branch " << i << " fired or dropped";
    EXPECT_EQ(validee(0, 1 + i, 3), k.recept[i] == 1) << "branch " << i;
  }
  // A dropped branch does not come back when its receptivity turns true later.
  for (int i = 0; i < 3; ++i) fixe(B, 10 + i, 1);
  cycle_grafcet();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(active(1 + i), k.recept[i]) << "branch " << i;
  EXPECT_TRUE(journal->lignes().empty());
}

INSTANTIATE_TEST_SUITE_P(Branches, DivergenceOu,
                         testing::Values(cas_divergence{{1, 0, 1}}, cas_divergence{{0, 1, 0}},
                                         cas_divergence{{1, 1, 1}}, cas_divergence{{0, 0, 1}}),
                         [](const testing::TestParamInfo<cas_divergence>& i) {
                           return "R" + std::to_string(i.param.recept[0]) + std::to_string(i.param.recept[1]) +
                                  std::to_string(i.param.recept[2]);
                         });

// Steps 1 (column 1) and 2 (column 3) on row 2 joined by a double line to the
// transition at (2,3) whose receptivity is always true; step 4 below it.
class ConvergenceEt : public GrafcetEssai {
 public:
  void construit() {
    etape(0, 1, 0, 0, true);
    transition(0, 1, 1, var(B, 10));
    etape(0, 1, 2, 1);
    etape(0, 3, 0, 3, true);
    transition(0, 3, 1, var(B, 11));
    etape(0, 3, 2, 2);
    ligne_haut(0, 3, 1, 3, 2);
    transition(0, 2, 3, un());
    etape(0, 2, 4, 4);
    transition(0, 2, 5, faux());
    demarre_grafcet();
  }
};

TEST_F(ConvergenceEt, FiresOnlyInACycleWhereBothUpperStepsWereAlreadyActive) {
  construit();
  fixe(B, 10, 1);
  cycle_grafcet();
  EXPECT_EQ(active(1), 1);
  EXPECT_FALSE(validee(0, 2, 3)) << "step 2 is not active yet";
  cycle_grafcet();
  EXPECT_EQ(active(4), 0);
  fixe(B, 11, 1);
  cycle_grafcet();
  EXPECT_EQ(active(2), 1);
  EXPECT_TRUE(validee(0, 2, 3));
  EXPECT_EQ(active(4), 0) << "a step activated now enables its transitions for the next cycle";
  EXPECT_EQ(cycle_grafcet(), 1);
  EXPECT_EQ(active(1), 0);
  EXPECT_EQ(active(2), 0);
  EXPECT_EQ(active(4), 1);
  EXPECT_EQ(run().grafcet.nombre_actives, 1);
}

TEST_F(ConvergenceEt, BothUpperStepsActivatedTogetherFireOnceInTheNextCycle) {
  construit();
  fixe(B, 10, 1);
  fixe(B, 11, 1);
  cycle_grafcet();
  EXPECT_EQ(run().grafcet.nombre_validees, 1);
  EXPECT_EQ(active(4), 0);
  cycle_grafcet();
  EXPECT_EQ(active(1) + active(2), 0);
  EXPECT_EQ(active(4), 1);
}

// A forced step above a double line stays active while the transition fires.
TEST_F(ConvergenceEt, AForcedUpperStepStaysActiveWhileTheOtherIsCleared) {
  construit();
  fixe(B, 10, 1);
  fixe(B, 11, 1);
  cycle_grafcet();
  fiche_projet(X, 1).forcage(1);
  cycle_grafcet();
  EXPECT_EQ(active(1), 1);
  EXPECT_EQ(active(2), 0);
  EXPECT_EQ(active(4), 1);
}

// A single forced step above a transition: the step is not deactivated, so the
// transition is not fired and nothing below it becomes active; it stays enabled.
TEST_F(EvolutionGrafcet, ATransitionBelowOnlyForcedStepsDoesNotFire) {
  etape(0, 0, 0, 0, true);
  transition(0, 0, 1, un());
  etape(0, 0, 2, 1);
  demarre_grafcet();
  fiche_projet(X, 0).forcage(1);
  EXPECT_EQ(cycle_grafcet(), 1) << "the receptivity was true";
  EXPECT_EQ(active(0), 1);
  EXPECT_EQ(active(1), 0);
  EXPECT_TRUE(validee(0, 0, 1));
  fiche_projet(X, 0).forcage(0);
  cycle_grafcet();
  EXPECT_EQ(active(0), 0);
  EXPECT_EQ(active(1), 1);
}

// A transition with a double line below it activates every step under the line,
// through continuation cells; a jump cell among them activates its destination.
TEST_F(EvolutionGrafcet, AndDivergenceActivatesEveryStepUnderTheLine) {
  etape(0, 2, 0, 0, true);
  transition(0, 2, 1, un());
  ligne_bas(0, 1, 1, 4, 2);
  etape(0, 1, 2, 1);
  continuation(0, 2, 2);
  etape(0, 2, 3, 2);
  etape(0, 3, 2, 3);
  saut(0, 4, 2, 5);
  etape(1, 0, 0, 5);
  demarre_grafcet();
  cycle_grafcet();
  EXPECT_EQ(active(0), 0);
  for (int n : {1, 2, 3, 5}) EXPECT_EQ(active(n), 1) << n;
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(EvolutionGrafcet, StructureFaultsMetWhileRunningReachTheJournalAndStepsAreActivatedAllTheSame) {
  etape(0, 2, 0, 0, true);
  transition(0, 2, 1, un());
  ligne_bas(0, 1, 1, 2, 1);
  etape(0, 1, 2, 1);
  etape(0, 2, 2, 2);
  demarre_grafcet();
  cycle_grafcet();
  EXPECT_EQ(active(1), 1);
  EXPECT_EQ(active(2), 1);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].titre, "Grafcet:");
  EXPECT_EQ(lignes[0].texte, "Too many steps (P=0, X=2, Y=1)");
}

// Clearing an active step from outside (k = -1): the step goes, yet its
// transition with a true receptivity fires in the next evolution; the one with
// a false receptivity is dropped.
TEST_F(EvolutionGrafcet, ClearingAStepLetsItsTrueTransitionFireNextEvolution) {
  etape(0, 1, 0, 0, true);
  ligne_haut(0, 1, 1, 2, 1);
  transition(0, 1, 1, var(B, 10));
  transition(0, 2, 1, var(B, 11));
  etape(0, 1, 2, 1);
  etape(0, 2, 2, 2);
  demarre_grafcet();
  fixe(B, 10, 1);
  EXPECT_EQ(transition_franchit(0, -1), 1);
  EXPECT_EQ(active(0), 0);
  EXPECT_TRUE(validee(0, 1, 1));
  EXPECT_EQ(run().grafcet.transitions_validees[1].source, SOURCE_ABANDONNEE);
  grafcet_evolution();
  EXPECT_EQ(active(1), 1);
  EXPECT_EQ(active(2), 0);
}

TEST_F(EvolutionGrafcet, SettingAStepFromAProgramActivatesItAndEnablesItsTransitions) {
  equation(0, 0, var(B, 10), un(), un(), var(X, 3, M_SET));
  L(0, 1).code(LIGNE_FIN);
  etape(2, 5, 5, 3);
  transition(2, 5, 6, faux());
  demarre_grafcet();
  cycle_grafcet();
  EXPECT_EQ(active(3), 0);
  fixe(B, 10, 1);
  cycle_grafcet();
  EXPECT_EQ(active(3), 1);
  EXPECT_EQ(run().grafcet.nombre_actives, 1);
  EXPECT_TRUE(validee(2, 5, 6));
}
