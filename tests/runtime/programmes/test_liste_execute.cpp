/*
 * Runs hand-built instruction lists of page 0 through programme_execute and checks their effects
 * on variables, working words and the journal. It covers equations, counters and timers,
 * calculation blocks with their operators, indexes and errors, jumps, page ends, the stop after
 * repeated errors and the endless-loop watchdog. Each test writes its lines with the fixture's
 * helpers, calls demarre, then runs one or more cycles.
 */
#include <gtest/gtest.h>

#include "runtime/fonctions/calcul.h"
#include "shell/variables/operandes_defaut.h"
#include "tests/runtime/programme_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

constexpr int B = 2, I = 3, R = 4;  // bits, integers, reals

class ListeExecute : public ProgrammeEssai {};

// Counter slots: VALIDATION, INCREMENT, DECREMENT, RESET, MAX, BASE/STEP, MIN,
// MAX OUTPUT, MIN OUTPUT, CURRENT VALUE.
ligne_programme& compteur(int page, int n, uint8_t code, ProgrammeEssai::op_essai validation,
                          ProgrammeEssai::op_essai increment, ProgrammeEssai::op_essai decrement,
                          ProgrammeEssai::op_essai reset, int32_t max, int32_t pas, int32_t min, int valeur) {
  using P = ProgrammeEssai;
  // MAX, BASE/STEP and MIN are integer constants. The max and min outputs are always B11 and B12
  // and the current value is integer valeur, which is why the tests read B11 and B12.
  return ProgrammeEssai::ligne(page, n, code,
                               {validation, increment, decrement, reset, P::entier(max), P::entier(pas), P::entier(min),
                                P::var(B, 11), P::var(B, 12), P::var(I, valeur)});
}

}  // namespace

TEST_F(ListeExecute, ToggleDrivesACounterOnceEveryRisingInput) {
  equation(0, 0, var(B, 10, M_NEG), un(), un(), var(B, 10));
  compteur(0, 1, LIGNE_COMPTEUR, un(), var(B, 10), vide(), vide(), 5, 2, 0, 21);
  demarre();
  const int32_t attendus[] = {2, 2, 4, 4, 5, 5};
  const int32_t qmax[] = {0, 0, 0, 0, 1, 1};
  for (int c = 0; c < 6; ++c) {
    cycle();
    EXPECT_EQ(courante(I, 21), attendus[c]) << "cycle " << c + 1;
    EXPECT_EQ(courante(B, 11), qmax[c]) << "cycle " << c + 1;
    EXPECT_EQ(courante(B, 12), 0) << "cycle " << c + 1;
  }
  EXPECT_TRUE(journal->lignes().empty());
}

// Three cycles with the increment held give 3, a single step, even though fixe also set the
// input's previous value.
TEST_F(ListeExecute, CounterCountsAHeldInputOnceAndDecrementWinsATie) {
  compteur(0, 0, LIGNE_COMPTEUR, un(), var(B, 10), var(B, 13), var(B, 14), 10, 3, -2, 21);
  demarre();
  fixe(B, 10, 1);
  for (int c = 0; c < 3; ++c) cycle();
  EXPECT_EQ(courante(I, 21), 3);
  fixe(B, 10, 0);
  cycle();
  fixe(B, 10, 1);
  fixe(B, 13, 1);  // both rise together: the decrement is written last, from the value read first
  cycle();
  EXPECT_EQ(courante(I, 21), 0);
  EXPECT_EQ(L(0, 0).mot_travail(), 3);
  fixe(B, 10, 0);
  fixe(B, 13, 0);
  cycle();
  // 0 - 3 = -3 is below MIN -2, so the value is held at -2 and the min output B12 goes to 1.
  fixe(B, 13, 1);
  cycle();
  EXPECT_EQ(courante(I, 21), -2) << "the decrement stops at MIN";
  EXPECT_EQ(courante(B, 12), 1);
  fixe(B, 14, 1);
  fixe(I, 21, 7);
  cycle();
  EXPECT_EQ(courante(I, 21), -2) << "RESET loads MIN";
}

// With no validation, the current value 9 is kept even though it is above MAX 5, and both outputs
// are forced to 0.
TEST_F(ListeExecute, OutputsAreZeroWithoutValidation) {
  compteur(0, 0, LIGNE_COMPTEUR, vide(), var(B, 10), vide(), vide(), 5, 1, 0, 21);
  demarre();
  fixe(I, 21, 9);
  fixe(B, 11, 1);
  fixe(B, 12, 1);
  cycle();
  EXPECT_EQ(courante(I, 21), 9);
  EXPECT_EQ(courante(B, 11), 0);
  EXPECT_EQ(courante(B, 12), 0);
}

// With a base of 100 and 30 per cycle, the time runs 30, 60, 90, then 120, which gives one count
// and keeps 20 in the working word. Then 50, 80 and 110 give the second count with 10 left over.
// The value 2 is far below MAX 100, so B11 stays 0.
TEST_F(ListeExecute, TimerKeepsTheRemainderOfItsTimeBase) {
  compteur(0, 0, LIGNE_TEMPO, un(), un(), vide(), vide(), 100, 100, 0, 21);
  demarre();
  run().cycle_programmes.dt_cycle = 30;
  for (int c = 0; c < 3; ++c) cycle();
  EXPECT_EQ(courante(I, 21), 0);
  cycle();
  EXPECT_EQ(courante(I, 21), 1);
  EXPECT_EQ(L(0, 0).mot_travail(), 20);
  cycle();
  cycle();
  EXPECT_EQ(courante(I, 21), 1);
  cycle();
  EXPECT_EQ(courante(I, 21), 2);
  EXPECT_EQ(L(0, 0).mot_travail(), 10);
  EXPECT_EQ(courante(B, 11), 0);
}

// 25 per cycle over a base of 10 is two counts with 5 kept. 5 - 2 reaches MIN 3 exactly, which
// sets the min output.
TEST_F(ListeExecute, TimerCountsDownAndStopsAtItsThresholds) {
  compteur(0, 0, LIGNE_TEMPO, un(), vide(), un(), vide(), 100, 10, 3, 21);
  demarre();
  fixe(I, 21, 5);
  run().cycle_programmes.dt_cycle = 25;
  cycle();
  EXPECT_EQ(courante(I, 21), 3) << "two bases down, then held at MIN";
  EXPECT_EQ(courante(B, 12), 1);
  EXPECT_EQ(L(0, 0).mot_travail(), 5);
}

// A base of 0 raises the Base Time error on every execution. The first goes to the journal and the
// second only to the status bar, and the preset outputs stay 1.
TEST_F(ListeExecute, TimerWithoutTimeBaseReportsEveryExecutionAndWritesNothing) {
  compteur(0, 0, LIGNE_TEMPO, un(), un(), vide(), vide(), 100, 0, 0, 21);
  demarre();
  fixe(B, 11, 1);
  fixe(B, 12, 1);
  cycle();
  cycle();
  EXPECT_EQ(courante(B, 11), 1);
  EXPECT_EQ(courante(B, 12), 1);
  ASSERT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->lignes()[0].texte, "Error Base Time ERROR(a) Prog.Main Instr.0() (Cycle 1)");
  EXPECT_EQ(journal->barre().back(), "Ladder Error : Error Base Time ERROR(a) Prog.Main Instr.0() (Cycle 2)");
}

TEST_F(ListeExecute, EquationShortCircuitsAndANewLineIsTrue) {
  // The second branch would read index 40 and report INDICE if it were evaluated.
  ligne(0, 0, LIGNE_EQUATION,
        {un(), un(), un(), var(B, 40), un(), un(), vide(), vide(), vide(), var(B, 10)});
  ligne(0, 1, LIGNE_EQUATION, {vide(), un(), un(), un(), un(), un(), vide(), vide(), vide(), var(B, 11)});
  equation(0, 2, vide(), vide(), vide(), var(B, 12));
  fixe(B, 12, 1);
  demarre();
  cycle();
  EXPECT_EQ(courante(B, 10), 1);
  EXPECT_EQ(courante(B, 11), 1);
  EXPECT_EQ(courante(B, 12), 0);
  EXPECT_TRUE(journal->lignes().empty());
}

// init_ligne writes a fresh equation line, and only its output slot is then pointed at B10; the
// line sets it.
TEST_F(ListeExecute, ANewEquationLineIsTrue) {
  init_ligne(L(0, 0), LIGNE_EQUATION, "new");
  operande& sortie = L(0, 0).operande_ligne(9);
  sortie.type(B);
  sortie.valeur(10);
  demarre();
  cycle();
  EXPECT_EQ(courante(B, 10), 1);
}

// 7 / 0 yields 1000000, sets the error output B13, and the run goes on. barre() is read once
// before the second cycle, and afterwards it holds a single entry for Cycle 2 while the journal
// keeps its one line.
TEST_F(ListeExecute, DivisionByZeroIsJournalledOnceThenShownInTheStatusBar) {
  fixe(I, 22, 7);
  calcul(0, 0, var(I, 22), 53, entier(0), var(I, 23), var(B, 13), "divide");
  demarre();
  cycle();
  EXPECT_EQ(courante(I, 23), 1000000);
  EXPECT_EQ(courante(B, 13), 1);
  auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].titre, "Ladder Error :");
  EXPECT_EQ(lignes[0].texte, "Error ZERODIVIDE(4) Prog.Main Instr.0(divide) (Cycle 1)");
  journal->barre();
  cycle();
  EXPECT_EQ(journal->lignes().size(), 1u);
  const auto barre = journal->barre();
  ASSERT_EQ(barre.size(), 1u);
  EXPECT_EQ(barre[0], "Ladder Error : Error ZERODIVIDE(4) Prog.Main Instr.0(divide) (Cycle 2)");
  EXPECT_FALSE(run().programmes.demande_arret);
}

// 3 + 0.5 gives the real 3.5, the boolean operator on 3 and 5 gives 1, and copying 2.5 into an
// integer truncates it to 2. Code 171 has no implementation, so RESULT keeps 77, the error output
// is set and UNKNOW INSTRUCTION is journalled.
TEST_F(ListeExecute, CalculationBlockCastsAndTypesItsOperands) {
  fixe(I, 22, 3);
  fixe(R, 1, platform::float_bits(0.5f));
  calcul(0, 0, var(I, 22), 50, var(R, 1), var(R, 2));            // integer + real: real
  calcul(0, 1, var(I, 22), 82, entier(5), var(B, 10));           // boolean result
  calcul(0, 2, reel_c(2.5f), 0, vide(), var(I, 24));             // plain copy, truncated into an integer
  calcul(0, 3, vide(), 0, entier(-4), var(I, 25));               // empty OPERAND 1: OPERAND 2 is copied
  calcul(0, 4, var(I, 22), 171, entier(1), var(I, 26), var(B, 14));  // no implementation
  fixe(I, 26, 77);
  demarre();
  cycle();
  EXPECT_EQ(courante(R, 2), platform::float_bits(3.5f));
  EXPECT_EQ(courante(B, 10), 1);
  EXPECT_EQ(courante(I, 24), 2);
  EXPECT_EQ(courante(I, 25), -4);
  EXPECT_EQ(courante(I, 26), 77) << "RESULT unchanged";
  EXPECT_EQ(courante(B, 14), 1);
  ASSERT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->lignes()[0].texte, "Error UNKNOW INSTRUCTION(9) Prog.Main Instr.4() (Cycle 1)");
}

// With validation (slot 0) and reset (slot 1) both empty, the line does nothing: it does not even
// report the division by zero.
TEST_F(ListeExecute, CalculationBlockWithoutValidationOrResetChangesNothing) {
  fixe(I, 22, 7);
  ligne(0, 0, LIGNE_CALCUL,
        {vide(), vide(), var(I, 22), entier(0), vide(), vide(), vide(), mot_cle(53), var(B, 13), var(I, 23)});
  demarre();
  cycle();
  EXPECT_EQ(courante(I, 23), 0);
  EXPECT_EQ(courante(B, 13), 0);
  EXPECT_TRUE(journal->lignes().empty());
}

// An active reset writes 0 into the result and leaves the error output at 1.
TEST_F(ListeExecute, ResetClearsTheResultAndLeavesTheErrorOutput) {
  fixe(I, 23, 5);
  fixe(B, 13, 1);
  ligne(0, 0, LIGNE_CALCUL,
        {vide(), un(), var(I, 22), entier(0), vide(), vide(), vide(), mot_cle(53), var(B, 13), var(I, 23)});
  demarre();
  cycle();
  EXPECT_EQ(courante(I, 23), 0);
  EXPECT_EQ(courante(B, 13), 1);
}

TEST_F(ListeExecute, IndexesOffsetTheOperandsAndAreChecked) {
  for (int i = 0; i < 5; ++i) fixe(I, 25 + i, 100 + i);
  fixe(I, 21, 3);   // INDEX 1
  fixe(I, 22, 2);   // INDEX R
  fixe(I, 24, 30);  // an index that leaves the table
  ligne(0, 0, LIGNE_CALCUL,
        {un(), vide(), var(I, 25), entier(1), var(I, 21), vide(), var(I, 22), mot_cle(50), vide(), var(I, 26)});
  ligne(0, 1, LIGNE_CALCUL,
        {un(), vide(), var(I, 25), entier(1), var(I, 24), vide(), vide(), mot_cle(50), var(B, 13), var(I, 20)});
  demarre();
  cycle();
  EXPECT_EQ(courante(I, 28), 104) << "I[25+3] + 1 written into I[26+2]";
  EXPECT_EQ(courante(I, 20), 1) << "index 55 is replaced by 0, which holds 0";
  EXPECT_EQ(courante(B, 13), 1);
  ASSERT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->lignes()[0].texte, "Error INDICE(3) Prog.Main Instr.1() (Cycle 1)");
}

TEST_F(ListeExecute, TableCopyOfFiveIntegersOverlapping) {
  for (int i = 0; i < 6; ++i) fixe(I, 22 + i, 10 * (i + 1));
  calcul(0, 0, var(I, 22), 95, entier(5), var(I, 23));
  calcul(0, 1, var(I, 22), 95, entier(2), entier(3), var(B, 13));  // a constant destination
  demarre();
  cycle();
  const int32_t attendus[] = {10, 10, 20, 30, 40, 50};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(courante(I, 22 + i), attendus[i]) << i;
  EXPECT_EQ(courante(B, 13), 1);
  ASSERT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->lignes()[0].texte, "Error TYPEVAR(5) Prog.Main Instr.1() (Cycle 1)");
}

TEST_F(ListeExecute, TableCopyDownwardsAndCutAtTheEndOfTheTable) {
  for (int i = 0; i < 6; ++i) fixe(I, 22 + i, 10 * (i + 1));
  calcul(0, 0, var(I, 23), 95, entier(5), var(I, 22));
  calcul(0, 1, var(I, 22), 95, entier(1000000000), var(I, 29), var(B, 13));
  demarre();
  cycle();
  const int32_t attendus[] = {20, 30, 40, 50, 60, 60};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(courante(I, 22 + i), attendus[i]) << i;
  EXPECT_EQ(courante(I, 29), 20);
  EXPECT_EQ(courante(I, 31), 40);
  EXPECT_EQ(courante(B, 13), 1) << "the copy left the table: INDICE";
}

// Slot 2 names the table start I24, slot 3 the value sought, slot 4 I21 holding the length 5, slot
// 6 the position output and slot 9 the value found. Over 5, 9, 2, 9, 7, equality with 9 finds
// index 1. Tbinf from the end skips 7 and 9 and stops at 2, index 2. Tbsup from the start finds 9
// at index 1. A miss writes -1 and leaves RESULT.
TEST_F(ListeExecute, SearchesWriteThePositionIntoIndexR) {
  const int32_t table[] = {5, 9, 2, 9, 7};
  for (int i = 0; i < 5; ++i) fixe(I, 24 + i, table[i]);
  fixe(I, 21, 5);  // length
  fixe(I, 30, 55);
  auto recherche = [&](int n, int code, int32_t b, int resultat, int position) {
    ligne(0, n, LIGNE_CALCUL,
          {un(), vide(), var(I, 24), entier(b), var(I, 21), vide(), var(I, position), mot_cle(code), vide(),
           var(I, resultat)});
  };
  recherche(0, 91, 9, 10, 11);   // Tbequ found
  recherche(1, 91, 4, 30, 12);   // Tbequ not found: RESULT unchanged
  recherche(2, 92, 6, 13, 14);   // Tbinf: from the end, first <= 6
  recherche(3, 94, 8, 15, 16);   // Tbsup: from the start, first >= 8
  recherche(4, 94, 10, 17, 18);  // Tbsup not found
  demarre();
  cycle();
  EXPECT_EQ(courante(I, 10), 9);
  EXPECT_EQ(courante(I, 11), 1);
  EXPECT_EQ(courante(I, 30), 55);
  EXPECT_EQ(courante(I, 12), -1);
  EXPECT_EQ(courante(I, 13), 2);
  EXPECT_EQ(courante(I, 14), 2);
  EXPECT_EQ(courante(I, 15), 9);
  EXPECT_EQ(courante(I, 16), 1);
  EXPECT_EQ(courante(I, 18), -1);
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(ListeExecute, FillSumBitsAndWords) {
  fixe(I, 22, 0b1011);
  for (int i = 0; i < 3; ++i) fixe(R, i, platform::float_bits(1.25f * (i + 1)));
  calcul(0, 0, entier(7), 90, entier(3), var(I, 25));            // Ncop
  calcul(0, 1, var(I, 25), 93, entier(3), var(I, 28));           // Tbsum
  calcul(0, 2, var(R, 0), 93, entier(3), var(R, 5));             // real Tbsum
  calcul(0, 3, var(I, 22), 104, entier(4), var(B, 20));          // Bit
  calcul(0, 4, var(B, 20), 105, entier(4), var(I, 29));          // Mot
  calcul(0, 5, un(), 106, entier(4), var(I, 29));                // Ebm sets bit 4
  calcul(0, 6, var(I, 22), 107, entier(33), var(B, 25));         // Lbm: bit 33 mod 32 = 1
  calcul(0, 7, var(I, 22), 120, entier(99), var(I, 30));         // WriteIni
  calcul(0, 8, var(I, 23), 120, entier(98), var(I, 31));         // WriteIni on a forced variable
  calcul(0, 9, entier(4), 120, entier(98), var(I, 19));          // not a variable: nothing
  fiche_projet(I, 22).initiale(-5);
  fixe(I, 23, 6);
  fiche_projet(I, 23).forcage(1);
  fixe(I, 19, 3);
  demarre();
  cycle();
  EXPECT_EQ(courante(I, 25), 7);
  EXPECT_EQ(courante(I, 27), 7);
  EXPECT_EQ(courante(I, 28), 21);
  EXPECT_EQ(courante(R, 5), platform::float_bits(7.5f));
  const int32_t bits[] = {1, 1, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(courante(B, 20 + i), bits[i]) << i;
  EXPECT_EQ(courante(I, 29), 0b11011);
  EXPECT_EQ(courante(B, 25), 1);
  EXPECT_EQ(courante(I, 30), -5);
  EXPECT_EQ(fiche_projet(I, 22).initiale(), 99);
  EXPECT_EQ(courante(I, 22), 99);
  EXPECT_EQ(fiche_projet(I, 23).initiale(), 98);
  EXPECT_EQ(courante(I, 23), 6);
  EXPECT_EQ(courante(I, 19), 3);
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(ListeExecute, BooleanResultOnACallOrAJump) {
  // Line 0 jumps to line 2 when 3 > 2; line 1 would set B10.
  ligne(0, 0, LIGNE_CALCUL,
        {un(), vide(), entier(3), entier(2), vide(), vide(), vide(), mot_cle(80), vide(), saut("L2")}, "", 2);
  equation(0, 1, un(), un(), un(), var(B, 10));
  equation(0, 2, un(), un(), un(), var(B, 11)).label("L2");
  demarre();
  cycle();
  EXPECT_EQ(courante(B, 10), 0);
  EXPECT_EQ(courante(B, 11), 1);
}

TEST_F(ListeExecute, AJumpWhoseWordMissesItsLabelIsACallErrorAndDoesNotJump) {
  // The working word says line 2, but the label now stands on line 3 (lines
  // moved since the jumps were resolved): no jump, a CALL error.
  equation(0, 0, un(), un(), un(), saut("L3"), 2);
  equation(0, 1, un(), un(), un(), var(B, 10));
  equation(0, 2, un(), un(), un(), var(B, 11));
  equation(0, 3, un(), un(), un(), var(B, 12)).label("L3");
  demarre();
  cycle();
  EXPECT_EQ(courante(B, 10), 1) << "execution went on with the next line";
  EXPECT_EQ(courante(B, 11), 1);
  EXPECT_EQ(courante(B, 12), 1);
  ASSERT_EQ(journal->lignes().size(), 1u);
  EXPECT_EQ(journal->lignes()[0].texte, "Error CALL(2) Prog.Main Instr.0() (Cycle 1)");

  // Pointed at the label's line, the same jump jumps.
  L(0, 0).mot_travail(3);
  fixe(B, 10, 0);
  fixe(B, 11, 0);
  cycle();
  EXPECT_EQ(courante(B, 10), 0);
  EXPECT_EQ(courante(B, 11), 0);
  EXPECT_EQ(journal->lignes().size(), 1u);
}

TEST_F(ListeExecute, CommentariesAreSkippedAndThePageEndsAfterItsSixteenthLine) {
  for (int n = 0; n < 16; ++n) {
    if (n % 2) ligne(0, n, LIGNE_COMMENTAIRE, {}, "note");
    else calcul(0, n, var(I, 22), 50, entier(1), var(I, 22));
  }
  demarre();
  cycle();
  EXPECT_EQ(courante(I, 22), 8);
  EXPECT_EQ(run().programmes.ligne_courante, 16);
}

TEST_F(ListeExecute, AnUnknownCodeEndsTheList) {
  equation(0, 0, un(), un(), un(), var(B, 10));
  L(0, 1).code(77);
  equation(0, 2, un(), un(), un(), var(B, 11));
  demarre();
  cycle();
  EXPECT_EQ(courante(B, 10), 1);
  EXPECT_EQ(courante(B, 11), 0);
}

// There are seven dividing lines, but the page stops after the fifth error. Five error lines plus
// Program stopped make six journal entries, and a timer with id 50000 and delay 0 is armed.
// programme_execute is called directly, so the cycle count stays at the 41 set here.
TEST_F(ListeExecute, FifthErrorStopsTheRun) {
  for (int n = 0; n < 7; ++n) calcul(0, n, var(I, 22), 53, entier(0), var(I, 23));
  nomme(1, "Grafcet");
  equation(1, 0, un(), un(), un(), var(B, 10));
  demarre();
  run().cycle_programmes.compteur_cycles = 41;
  programme_execute(0);
  EXPECT_TRUE(run().programmes.demande_arret);
  EXPECT_EQ(run().programmes.ligne_courante, 5) << "the page ends after the fifth faulty line";
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_EQ(lignes[4].texte, "Error ZERODIVIDE(4) Prog.Main Instr.4() (Cycle 41)");
  EXPECT_EQ(lignes[5].titre, "Ladder Error :");
  EXPECT_EQ(lignes[5].texte, "Program stopped");
  ASSERT_EQ(minuteries.size(), 1u);
  EXPECT_EQ(minuteries[0].id, 50000);
  EXPECT_EQ(minuteries[0].delai, 0);
  programme_execute(1);
  EXPECT_EQ(courante(B, 10), 0) << "no program runs after the stop request";
}

TEST_F(ListeExecute, EndlessJumpLoopIsCutByTheWatchdog) {
  equation(0, 0, un(), un(), un(), var(B, 10)).label("TOP");
  equation(0, 1, un(), un(), un(), saut("TOP"), 0);
  demarre();
  cycle();
  EXPECT_TRUE(run().programmes.demande_arret);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].titre, "Ladder Error :");
  EXPECT_EQ(lignes[0].texte.rfind("Endless loop Prog.Main Instr.", 0), 0u) << lignes[0].texte;
  EXPECT_EQ(lignes[1].texte, "Program stopped");
  ASSERT_EQ(minuteries.size(), 1u);
  EXPECT_EQ(minuteries[0].id, 50000);
}

TEST_F(ListeExecute, StopEndsThePageAtTheNextLine) {
  equation(0, 0, un(), un(), un(), var(B, 10));
  equation(0, 1, un(), un(), un(), var(B, 11));
  demarre();
  run().cycle_programmes.tache_enregistree = false;
  run().programmes.page_courante = 0;
  run().programmes.ligne_courante = 0;
  EXPECT_EQ(liste_execute(), 0);
  EXPECT_EQ(courante(B, 10), 1);
  EXPECT_EQ(courante(B, 11), 0);
  EXPECT_TRUE(minuteries.empty());
}
