/*
 * Checks what literal pages compute when run: operator precedence, For, While and If blocks,
 * boolean and integer arrays, overlapping copies, edges, subroutine calls, error reports and the
 * stop after the fifth error, table functions, index variables and the repair of a lone carriage
 * return. The tests use the LitteralEssai fixture as it stands. They declare symbols, compile with
 * programme, start with demarre and run cycle. Then they read variables, initial values, the
 * journal or the compiler messages.
 */
#include <gtest/gtest.h>

#include "runtime/fonctions/calcul.h"
#include "tests/runtime/litteral/litteral_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// These are passed as the first argument of symbole, fixe and courante.
constexpr int B = 2, I = 3, R = 4;

class LitteralExecute : public LitteralEssai {};

}  // namespace

TEST_F(LitteralExecute, PrecedenceDiffersBetweenNumericAndBooleanExpressions) {
  symbole(I, 21, "I_A");
  symbole(I, 22, "I_B");
  symbole(B, 22, "B_C");
  symbole(B, 23, "B_D");
  ASSERT_EQ(programme(0, "Main", "I_A = 10 - 3 + 2\nI_B = 2 + 3 * 4\nB_C = 2 + 3 * 4 > 19\nB_D = 10 - 3 + 2 > 8\n"), 1)
      << ::testing::PrintToString(messages());
  // compile(0) counts the page's statements, here one per line.
  EXPECT_EQ(compile(0), 4);
  demarre();
  // B_D starts at 1, so the 0 it holds afterwards is written by the page and not left over.
  fixe(B, 23, 1);
  cycle();
  // 9 and 14 show that numeric expressions go left to right with * before +.
  EXPECT_EQ(courante(I, 21), 9);
  EXPECT_EQ(courante(I, 22), 14);
  EXPECT_EQ(courante(B, 22), 1) << "(2 + 3) * 4 > 19";
  EXPECT_EQ(courante(B, 23), 0) << "10 - (3 + 2) > 8";
}

TEST_F(LitteralExecute, ForWhileAndIfRunTheirBlocks) {
  symbole(I, 21, "S");
  symbole(I, 22, "I");
  symbole(I, 23, "N");
  symbole(B, 20, "F");
  symbole(B, 21, "G");
  ASSERT_EQ(programme(0, "Main",
                      "S = 0\n"
                      "For I = 1 To 3\n"
                      "S = S + I\n"
                      "Next\n"
                      "N = 0\n"
                      "While N < 3 Do\n"
                      "N = N + 1\n"
                      "End_While\n"
                      "If N = 3 Then\n"
                      "F = 1\n"
                      "Else\n"
                      "F = 0\n"
                      "End_If\n"
                      "If N > 3 Then : G = 1 : Else : G = 0 : End_If\n"),
            1)
      << ::testing::PrintToString(messages());
  messages();
  demarre();
  // G starts at 1, so the 0 it holds afterwards comes from the Else branch.
  fixe(B, 21, 1);
  cycle();
  // S is 1 + 2 + 3.
  EXPECT_EQ(courante(I, 21), 6);
  EXPECT_EQ(courante(I, 22), 3) << "the loop leaves its variable at the limit";
  EXPECT_EQ(courante(I, 23), 3);
  EXPECT_EQ(courante(B, 20), 1);
  EXPECT_EQ(courante(B, 21), 0) << "a false condition runs only the Else branch";
  // S = 0 at the top resets the sum, so the second cycle gives 6 again and not 12.
  cycle();
  EXPECT_EQ(courante(I, 21), 6) << "the same again every cycle";
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(LitteralExecute, ForLoopsOnRealsWithAStepAndFromAboveTheLimit) {
  symbole(R, 1, "R");
  symbole(I, 21, "C");
  symbole(I, 22, "D");
  symbole(I, 23, "K");
  symbole(I, 24, "E");
  ASSERT_EQ(programme(0, "Main",
                      "C = 0 : D = 0 : E = 0\n"
                      "For R = 0.0 To 1.0 Step 0.5\nC = C + 1\nNext\n"
                      "For K = 5 To 3\nD = D + 1\nNext\n"
                      "For K = 3 To 0 Step -1 : E = E + 1 : Next\n"),
            1)
      << ::testing::PrintToString(messages());
  demarre();
  cycle();
  // The real loop runs for 0.0, 0.5 and 1.0, which is three passes, and leaves R at 1.0.
  EXPECT_EQ(courante(I, 21), 3);
  EXPECT_EQ(platform::bits_float(courante(R, 1)), 1.0f);
  EXPECT_EQ(courante(I, 22), 1) << "the body runs once with the start value";
  // Counting down 3, 2, 1, 0 gives four passes and leaves K at 0; this loop is written on one line
  // with colons.
  EXPECT_EQ(courante(I, 24), 4);
  EXPECT_EQ(courante(I, 23), 0);
}

TEST_F(LitteralExecute, BooleanArraysSpreadAndPackTheBitsOfAnInteger) {
  const char* noms[] = {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};
  for (int k = 0; k < 8; ++k) symbole(B, 10 + k, noms[k]);
  symbole(I, 21, "I_SRC");
  symbole(I, 22, "I_DST");
  symbole(I, 23, "T1");
  symbole(I, 26, "T2");
  ASSERT_EQ(programme(0, "Main", "B1 [ 8 ] = I_SRC\nI_DST = B1 [ 8 ]\nT1 [ 3 ] = 7\nT2 [ 3 ] = T1 [ 3 ]\n"), 1)
      << ::testing::PrintToString(messages());
  demarre();
  // 0xA5 is 1010 0101, so B1, B3, B6 and B8 are set.
  fixe(I, 21, 0xA5);
  cycle();
  for (int k = 0; k < 8; ++k) EXPECT_EQ(courante(B, 10 + k), (0xA5 >> k) & 1) << "B" << k + 1;
  EXPECT_EQ(courante(I, 22), 0xA5);
  // T1 [ 3 ] = 7 fills cells 23 to 25, and T2 [ 3 ] copies them into 26 to 28; T2 is declared at
  // 26, right after T1's three cells.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(courante(I, 23 + k), 7);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(courante(I, 26 + k), 7);
}

TEST_F(LitteralExecute, OverlappingArrayCopiesKeepTheSourceValues) {
  symbole(I, 21, "A");
  symbole(I, 22, "A2");
  ASSERT_EQ(programme(0, "Main", "A2 [ 3 ] = A [ 3 ]\n"), 1) << ::testing::PrintToString(messages());
  demarre();
  // A starts at 21 and holds 10 to 13 in cells 21 to 24; A2 [ 3 ] = A [ 3 ] writes 22 to 24 from
  // 21 to 23, one cell ahead of its source.
  for (int k = 0; k < 4; ++k) fixe(I, 21 + k, 10 + k);
  cycle();
  // 10, 10, 11 and 12 are the old values; a copy that read each cell after writing the previous
  // one would give 10 in all four.
  EXPECT_EQ(courante(I, 21), 10);
  EXPECT_EQ(courante(I, 22), 10);
  EXPECT_EQ(courante(I, 23), 11);
  EXPECT_EQ(courante(I, 24), 12);
}

TEST_F(LitteralExecute, EdgesFollowATogglingBitOverFourCycles) {
  symbole(B, 10, "T");
  symbole(B, 11, "P");
  symbole(B, 12, "N");
  ASSERT_EQ(programme(0, "Main", "T = Not T\nP = Re T\nN = Fe T\n"), 1) << ::testing::PrintToString(messages());
  demarre();
  // T starts at 0 and flips each cycle; P and N read it after the flip, so P is 1 on the cycles
  // where T rose and N is 1 where it fell.
  const int t[] = {1, 0, 1, 0}, p[] = {1, 0, 1, 0}, n[] = {0, 1, 0, 1};
  for (int c = 0; c < 4; ++c) {
    cycle();
    EXPECT_EQ(courante(B, 10), t[c]) << "cycle " << c + 1;
    EXPECT_EQ(courante(B, 11), p[c]) << "cycle " << c + 1;
    EXPECT_EQ(courante(B, 12), n[c]) << "cycle " << c + 1;
  }
}

TEST_F(LitteralExecute, CallsReturnAfterTheCallAndRecursionIsReportedAsCall) {
  symbole(B, 10, "X0");
  symbole(B, 11, "X3");
  symbole(B, 12, "X5");
  symbole(B, 13, "Y3");
  // Page 5 gets its name before page 3, which calls it by that name, is compiled.
  nomme(5, "Sub5");
  ASSERT_EQ(programme(3, "Sub3", "X3 = 1\nCall 'Sub5'\nY3 = 1\n"), 1) << ::testing::PrintToString(messages());
  ASSERT_EQ(programme(5, "Sub5", "Call Sr3\nX5 = 1\n"), 1) << ::testing::PrintToString(messages());
  ASSERT_EQ(programme(0, "Main", "Call Sr3\nX0 = 1\n"), 1) << ::testing::PrintToString(messages());
  messages();
  demarre();
  cycle();
  // Main calls Sub3, which sets X3 and calls Sub5. Sub5's Call Sr3 would re-enter Sub3, so it is
  // reported and skipped. X5 is then set, and control comes back to set Y3 and then X0.
  for (int b = 10; b <= 13; ++b) EXPECT_EQ(courante(B, b), 1) << b;
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].titre, "Literal Error :");
  EXPECT_EQ(lignes[0].texte, "Error (268)CALL Prog.Sub5 Instr.0 (Cycle 1)()");
  // One error does not stop the run.
  EXPECT_FALSE(run().programmes.demande_arret);
  cycle();
  EXPECT_EQ(journal->lignes().size(), 1u) << "the same report again only shows in the status bar";
}

TEST_F(LitteralExecute, ErrorsAreReportedWithTheDestinationAndTheFifthStopsTheRun) {
  symbole(I, 21, "Q");
  symbole(I, 22, "Z");
  symbole(I, 23, "J");
  // Each pass raises two errors: ZERODIVIDE from Q = Z / 0, and INDICE from Q , J with J at 40.
  ASSERT_EQ(programme(0, "Main", "J = 40\nFor Z = 1 To 5\nQ = Z / 0\nQ , J = 1\nNext\n"), 1)
      << ::testing::PrintToString(messages());
  messages();
  demarre();
  cycle();
  const auto lignes = journal->lignes();
  // Passes 1 and 2 give four reports, the fifth comes in the pass with Z = 3, and the stop line
  // follows, six lines in all.
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_EQ(lignes[0].texte, "Error (40)ZERODIVIDE Prog.Main Instr.2 (Cycle 1)(Q)");
  EXPECT_EQ(lignes[1].texte, "Error (40)INDICE Prog.Main Instr.3 (Cycle 1)(Q)");
  EXPECT_EQ(lignes[5].texte, "Program stop and restart if Run.txt exist");
  EXPECT_TRUE(run().programmes.demande_arret);
  ASSERT_FALSE(minuteries.empty());
  EXPECT_EQ(minuteries.back().id, 50000);
  // The stop arms timer 50000 with a delay of 50.
  EXPECT_EQ(minuteries.back().delai, 50);
  EXPECT_EQ(courante(I, 22), 3) << "the loop stopped with its page";
}

TEST_F(LitteralExecute, TableSumAndInitialValues) {
  symbole(I, 21, "T");
  symbole(I, 25, "S");
  symbole(I, 26, "V");
  symbole(I, 27, "O");
  symbole(I, 28, "Z");
  ASSERT_EQ(programme(0, "Main", "S = Tbsum ( T ; 4 )\nO = WriteIni ( V ; T )\nZ = WriteIni ( T ; 3 )\n"), 1)
      << ::testing::PrintToString(messages());
  demarre();
  // T holds 1 to 4 in cells 21 to 24, so Tbsum ( T ; 4 ) gives 10; V's initial value is 42 before
  // the cycle.
  for (int k = 0; k < 4; ++k) fixe(I, 21 + k, k + 1);
  fiche_projet(I, 26).initiale(42);
  cycle();
  EXPECT_EQ(courante(I, 25), 10);
  EXPECT_EQ(courante(I, 27), 42) << "the former initial value";
  // WriteIni ( V ; T ) returns V's former initial value, then sets both V and its initial value to
  // T's first cell, which is 1.
  EXPECT_EQ(courante(I, 26), 1);
  EXPECT_EQ(fiche_projet(I, 26).initiale(), 1);
  // WriteIni ( T ; 3 ) copies the current value into the initial value for the first three cells
  // only, so cell 24 keeps 0.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(fiche_projet(I, 21 + k).initiale(), k + 1) << "initial := current";
  EXPECT_EQ(fiche_projet(I, 24).initiale(), 0);
}

TEST_F(LitteralExecute, IndexVariablesShiftTheOperand) {
  symbole(I, 21, "T");
  symbole(I, 28, "K");
  symbole(I, 29, "S");
  ASSERT_EQ(programme(0, "Main", "S = T , K\nT , K = 7\n"), 1) << ::testing::PrintToString(messages());
  demarre();
  // K is 2, so T , K stands for cell 21 + 2 = 23, both when read and when written.
  fixe(I, 23, 55);
  fixe(I, 28, 2);
  cycle();
  EXPECT_EQ(courante(I, 29), 55);
  EXPECT_EQ(courante(I, 23), 7);
}

TEST_F(LitteralExecute, ALoneCarriageReturnBecomesAComment) {
  symbole(I, 21, "A");
  ecrit_page(0, "Main", "");
  // The text goes in directly, bypassing ecrit_page, with CR LF endings and an extra bare CR after
  // the first line, which the compiler turns into a comment line.
  page_litterale_bloc(projet().bloc, 0).texte("A = 1\r\n\r\r\nA = 2\r\n");
  ASSERT_EQ(compile_page_litterale(0), 1);
  // CR LF endings become plain LF.
  EXPECT_EQ(texte_page(0), "A = 1\n(* Correction bad carrier return on line 2 *)\nA = 2\n");
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], (message_compilateur{"(* Correction bad carrier return on line 2 *)", "", 12}));
  // Only two statements are counted, because the comment line is not one.
  EXPECT_EQ(compile(0), 2);
}
