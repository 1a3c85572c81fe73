/*
 * Tests the limits of the active-step and enabled-transition lists, the forcing rule, and the
 * handling of step numbers outside 0..31. etape_active returns 1 when it activates a step and 0
 * when it refuses. etape_desactive returns 0 on success and gives its second argument back when it
 * refuses. transition_ajoute lists a cell once and refuses positions outside the grid. Overflows
 * and damaged numbers each add one journal line.
 */
#include <gtest/gtest.h>

#include "runtime/grafcet/activation_aval.h"
#include "runtime/grafcet/etapes_actives.h"
#include "runtime/grafcet/transitions_validees.h"
#include "runtime/grafcet/validation_etape.h"
#include "tests/runtime/grafcet/grafcet_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

class EtapesActives : public GrafcetEssai {};

}  // namespace

// 32 initial steps, four per page: the 33rd activation is refused first, even
// for a step already active.
TEST_F(EtapesActives, ThirtyThirdActiveStepIsAStepOverflow) {
  // n/4 gives the page and n%4*2 the column, so step 9 sits on page 2, column 2.
  for (int n = 0; n < 32; ++n) etape(n / 4, n % 4 * 2, 0, n, true);
  demarre_grafcet();
  EXPECT_EQ(run().grafcet.nombre_actives, 32);
  // Filling the list to exactly 32 logs nothing.
  EXPECT_TRUE(journal->lignes().empty());
  EXPECT_EQ(etape_active(5), 0);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].titre, "Grafcet:");
  EXPECT_EQ(lignes[0].texte, "Step Overflow");
  EXPECT_EQ(run().grafcet.nombre_actives, 32);
}

// Two initial steps, each above a single line of 17 transitions: 34 to enable.
TEST_F(EtapesActives, ThirtyThirdEnabledTransitionIsATransitionsOverflow) {
  for (int p = 0; p < 2; ++p) {
    etape(p, 0, 0, p, true);
    // Columns 0..16 of row 1 give 17 transitions per page, 34 in all against a limit of 32.
    ligne_haut(p, 1, 0, 16, 1);
    for (int x = 0; x <= 16; ++x) transition(p, x, 1, faux());
  }
  demarre_grafcet();
  EXPECT_EQ(run().grafcet.nombre_validees, 32);
  // Page 0 fills 17 slots and page 1 fills the remaining 15, columns 0..14, so column 15 is the
  // first one refused.
  EXPECT_TRUE(validee(1, 14, 1));
  EXPECT_FALSE(validee(1, 15, 1));
  const auto lignes = journal->lignes();
  // Columns 15 and 16 of page 1 each log one overflow.
  ASSERT_EQ(lignes.size(), 2u);
  for (const auto& l : lignes) {
    EXPECT_EQ(l.titre, "Grafcet:");
    EXPECT_EQ(l.texte, "Transitions Overflow");
  }
}

TEST_F(EtapesActives, AnEnabledCellIsListedOnceWithItsFirstSource) {
  transition(0, 3, 3, un());
  // Returns 1 when the cell is listed and 0 when it is already listed; the later source 7 is not
  // recorded.
  EXPECT_EQ(transition_ajoute(0, 3, 3, 4), 1);
  EXPECT_EQ(transition_ajoute(0, 3, 3, 7), 0);
  EXPECT_EQ(run().grafcet.nombre_validees, 1);
  EXPECT_EQ(run().grafcet.transitions_validees[0].source, 4);
  EXPECT_EQ(run().grafcet.receptivites_validees[0], &C(0, 3, 3).variable());
  // Page 8, page -1, column 26, row 20 and column -1 are each refused with 0.
  for (auto [p, x, y] : {std::tuple{8, 0, 0}, {-1, 0, 0}, {0, 26, 0}, {0, 0, 20}, {0, -1, 0}})
    EXPECT_EQ(transition_ajoute(p, x, y, 0), 0) << p << " " << x << " " << y;
  EXPECT_FALSE(transition_aval(0, 0, 20, mode_activation));
  EXPECT_EQ(run().grafcet.nombre_validees, 1);
}

TEST_F(EtapesActives, ForcedStepsAreFrozen) {
  fiche_projet(X, 6).forcage(1);
  EXPECT_EQ(etape_active(6), 0);
  EXPECT_EQ(active(6), 0);
  fiche_projet(X, 6).forcage(0);
  EXPECT_EQ(etape_active(6), 1);
  EXPECT_EQ(etape_active(6), 0) << "already active";
  fiche_projet(X, 6).forcage(1);
  // Refused on the forced step: the call returns its second argument, 7, and the step stays
  // active.
  EXPECT_EQ(etape_desactive(6, 7), 7);
  EXPECT_EQ(active(6), 1);
  fiche_projet(X, 6).forcage(0);
  EXPECT_EQ(etape_desactive(6, 7), 0);
  EXPECT_EQ(active(6), 0);
  EXPECT_EQ(run().grafcet.nombre_actives, 0);
  // Numbers 32 and -1 are refused in the same way as forced steps.
  EXPECT_EQ(etape_active(32), 0);
  EXPECT_EQ(etape_active(-1), 0);
  EXPECT_EQ(etape_desactive(32, 5), 5);
}

// Numbers outside 0..31 are never followed: not indexed, not activated, reported.
TEST_F(EtapesActives, ADamagedStepNumberIsReportedNotFollowed) {
  etape(0, 2, 0, 0, true);
  transition(0, 2, 1, un());
  etape(0, 2, 2, 40);
  etape(0, 5, 0, -3, true);
  demarre_grafcet();
  // Only step 0 at (2,0) is indexed; slots with no valid step hold page -1.
  for (const auto& p : run().grafcet.index_etapes) EXPECT_TRUE(p.page == -1 || (p.colonne == 2 && p.rangee == 0));
  cycle_grafcet();
  EXPECT_EQ(active(0), 0);
  // Step 0 leaves and step 40 is never activated, so no step is active after the cycle.
  EXPECT_EQ(run().grafcet.nombre_actives, 0);
  const auto lignes = journal->lignes();
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes[0].titre, "Grafcet:");
  EXPECT_EQ(lignes[0].texte, "Wrong step number (P=0, X=2, Y=2)");
  EXPECT_EQ(etape_aval(20, 0), 0) << "a number without a step cell";
}

TEST_F(EtapesActives, CheckModeOfEtapeAvalReportsWithoutEnabling) {
  etape(1, 4, 6, 3);
  continuation(1, 4, 7);
  continuation(1, 4, 8);
  C(1, 4, 9).lien_haut_g(1);
  C(1, 4, 9).lien_haut_d(2);
  grafcet_index();
  // Mode 1 only checks: the mixed links under step 3 are logged and nothing is enabled.
  EXPECT_EQ(etape_aval(3, 1), 0);
  EXPECT_EQ(run().grafcet.nombre_validees, 0);
  ASSERT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->lignes()[0].texte, "Mixture AND/OR (P=1, X=4, Y=6)");
  etape(1, 0, 19, 4);
  grafcet_index();
  EXPECT_EQ(etape_aval(4, 1), 0) << "row 19: nothing below, no message";
  EXPECT_EQ(journal->lignes().size(), 1u);
}
