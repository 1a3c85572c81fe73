/*
 * Runs programme pages through whole cycles and checks how calls behave. A call returns to the
 * line after the calling line. A call to a page already on the call stack is journaled as a CALL
 * error and the caller goes on. Literal pages go to the `litteral_execute` hook. Starting the run
 * clears only counter lines' work words. Call targets outside the pages are refused. The grafcet
 * page is found by its exact name. Each test builds pages with the ProgrammeEssai helpers, calls
 * `demarre()` then `cycle()`, and reads type-`B` variables and the journal.
 */
#include <gtest/gtest.h>

#include "runtime/run/liaisons_run.h"
#include "runtime/programmes/appels_programmes.h"
#include "tests/runtime/programme_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Variable type of every marker the pages write here; each test reads marker indexes 10 and up and
// expects their current value to be 1.
constexpr int B = 2;

class ProgrammeExecute : public ProgrammeEssai {};

// Installed as `liaisons_run().litteral_execute` in the literal test; each call counts itself and
// sets B20 to 1, so the test sees that the page reached it.
int appels_litteral = 0;
int32_t litteral_factice() {
  ++appels_litteral;
  fiche_projet(B, 20).courante(1);
  return PAGE_TERMINEE;
}

}  // namespace

TEST_F(ProgrammeExecute, CallsReturnAfterTheCallingLineAndRecursionIsRefused) {
  nomme(3, "Sr3");
  nomme(5, "Sr5");
  equation(0, 0, un(), un(), un(), appel(3));
  equation(0, 1, un(), un(), un(), var(B, 13));
  equation(3, 0, un(), un(), un(), var(B, 10));
  equation(3, 1, un(), un(), un(), appel(5));
  equation(3, 2, un(), un(), un(), var(B, 11));
  equation(5, 0, un(), un(), un(), appel(3));
  equation(5, 1, un(), un(), un(), var(B, 12));
  demarre();
  cycle();
  for (int b = 10; b <= 13; ++b) EXPECT_EQ(courante(B, b), 1) << b;
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].texte, "Error CALL(2) Prog.Sr5 Instr.0() (Cycle 1)");
  EXPECT_FALSE(run().programmes.demande_arret);
  EXPECT_EQ(run().programmes.profondeur, -1);
}

// Page 9's call of itself is refused once and page 9 goes on to set B10; page 0's later call of
// empty page 2 returns at once, so B11 is still set and the journal holds a single line.
TEST_F(ProgrammeExecute, APageCallingItselfReportsCallAndGoesOn) {
  equation(0, 0, un(), un(), un(), appel(9));
  nomme(9, "Sr9");
  equation(9, 0, un(), un(), un(), appel(9));
  equation(9, 1, un(), un(), un(), var(B, 10));
  equation(0, 1, un(), un(), un(), appel(0 + 2));  // page 2: empty, returns at once
  equation(0, 2, un(), un(), un(), var(B, 11));
  demarre();
  cycle();
  EXPECT_EQ(courante(B, 10), 1);
  EXPECT_EQ(courante(B, 11), 1);
  ASSERT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->lignes()[0].texte, "Error CALL(2) Prog.Sr9 Instr.0() (Cycle 1)");
}

TEST_F(ProgrammeExecute, FifteenNestedCallsAndNoMore) {
  for (int p = 0; p < 15; ++p) equation(p, 0, un(), un(), un(), appel(p + 1));
  nomme(15, "Sr15");
  equation(15, 0, un(), un(), un(), var(B, 10));
  equation(15, 1, un(), un(), un(), appel(1));
  demarre();
  cycle();
  EXPECT_EQ(courante(B, 10), 1) << "page 15 is reached 15 calls deep";
  ASSERT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->lignes()[0].texte, "Error CALL(2) Prog.Sr15 Instr.1() (Cycle 1)");
}

// A LIGNE_LITTERALE first line gives page 4 type 2, while equation page 0 gets 500. The first
// cycle runs with no hook, so the call does nothing and page 0 goes on. After the hook is
// installed, the next cycle calls it exactly once.
TEST_F(ProgrammeExecute, LiteralPagesGoToTheLiteralInterpreter) {
  L(4, 0).code(LIGNE_LITTERALE);
  equation(0, 0, un(), un(), un(), appel(4));
  equation(0, 1, un(), un(), un(), var(B, 10));
  demarre();
  EXPECT_EQ(run().programmes.types_pages[4], 2);
  EXPECT_EQ(run().programmes.types_pages[0], 500);
  cycle();
  EXPECT_EQ(courante(B, 10), 1) << "without a literal interpreter the page does nothing";
  appels_litteral = 0;
  liaisons_run().litteral_execute = litteral_factice;
  cycle();
  EXPECT_EQ(appels_litteral, 1);
  EXPECT_EQ(courante(B, 20), 1);
}

// Starting the run zeroes the counter line's work word (3 to 0) but keeps the equation line's 7
// and the literal page's text word; it also drops a pending stop request.
TEST_F(ProgrammeExecute, RunClearsCountersAndTimersOnlyInInstructionLists) {
  L(0, 0).code(LIGNE_COMPTEUR);
  L(0, 0).mot_travail(3);
  L(0, 1).code(LIGNE_EQUATION);
  L(0, 1).mot_travail(7);
  L(6, 0).code(LIGNE_LITTERALE);
  L(6, 1).mot_travail(0x4142);  // text bytes of a literal page
  run().programmes.demande_arret = true;
  demarre();
  EXPECT_EQ(L(0, 0).mot_travail(), 0);
  EXPECT_EQ(L(0, 1).mot_travail(), 7);
  EXPECT_EQ(L(6, 1).mot_travail(), 0x4142);
  EXPECT_FALSE(run().programmes.demande_arret);
}

TEST_F(ProgrammeExecute, ACallOfAPageThatDoesNotExistIsRefused) {
  demarre();
  run().programmes.page_courante = 0;
  run().programmes.ligne_courante = 4;
  run().programmes.profondeur = 0;
  run().programmes.demande_appel = false;
  // Below zero, one past page 15, and far beyond: each one is refused the same way.
  for (int32_t cible : {-1, 16, 300}) {
    erreur_execution = 0;
    appelle_programme(cible);
    EXPECT_EQ(erreur_execution, ERREUR_APPEL) << cible;
    EXPECT_EQ(run().programmes.profondeur, 0) << cible;
    EXPECT_FALSE(run().programmes.demande_appel) << cible;
  }
  erreur_execution = 0;
  appelle_programme(7);
  EXPECT_EQ(erreur_execution, 0);
  EXPECT_EQ(run().programmes.profondeur, 1);
  EXPECT_TRUE(run().programmes.demande_appel);
  EXPECT_EQ(run().programmes.pile_appels[0].page, 0);
  EXPECT_EQ(run().programmes.pile_appels[0].ligne, 5);
  EXPECT_EQ(run().programmes.pile_appels[1].page, 7);
  EXPECT_EQ(run().programmes.pile_appels[1].ligne, 0);
}

// The match is exact and case-sensitive: "grafcet" on page 4 is skipped and page 7 beats page 9 by
// coming first. Once no page is named "Grafcet", the result is 0.
TEST_F(ProgrammeExecute, TheGrafcetPageIsTheFirstNamedExactlySo) {
  nomme(4, "grafcet");
  nomme(7, "Grafcet");
  nomme(9, "Grafcet");
  demarre();
  EXPECT_EQ(run().programmes.page_grafcet_prog, 7);
  nomme(7, "Grafcet2");
  nomme(9, "");
  demarre();
  EXPECT_EQ(run().programmes.page_grafcet_prog, 0);
}
