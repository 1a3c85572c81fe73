/*
 * Checks the writing side of literal pages run cycle by cycle: step Set and Reset seen through
 * recorded hooks, forced destinations, loop errors and the watchdog, a stop request from another
 * thread, bit fields, type conversions and boolean arrays. Each test declares its symbols,
 * compiles a page with programme, starts the run with demarre, sets inputs with fixe, runs cycle
 * and reads results with courante or the journal. The fixture installs hooks that log each step
 * call into appels and clears the hooks afterwards.
 */
#include <gtest/gtest.h>

#include <thread>

#include "shell/variables/crochets_variables.h"
#include "shell/projet/projet_ouvert.h"
#include "tests/runtime/litteral/litteral_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

// These are passed as the first argument of symbole, fixe and courante; the stop thread below
// passes 3 directly, the value of I.
constexpr int B = 2, I = 3, R = 4, X = 5;

class LitteralEcriture : public LitteralEssai {
 public:
  // It is static so the captureless hook lambdas below can append to it, and it is cleared in
  // SetUp so each test starts with an empty record.
  static inline std::vector<std::string> appels;
  void SetUp() override {
    LitteralEssai::SetUp();
    appels.clear();
    // Each hook logs its kind and step number; activation returns 1, the downstream hook returns
    // 0, and deactivation hands back its second argument.
    crochets_ecriture.etape_active = [](int e) {
      appels.push_back("active " + std::to_string(e));
      return 1;
    };
    crochets_ecriture.etape_aval = [](int e, int) {
      appels.push_back("aval " + std::to_string(e));
      return 0;
    };
    crochets_ecriture.etape_desactive = [](int e, int d) {
      appels.push_back("desactive " + std::to_string(e));
      return d;
    };
  }
  void TearDown() override {
    // Resets every hook so the logging lambdas do not stay installed for tests of other fixtures.
    crochets_ecriture = {};
    LitteralEssai::TearDown();
  }
};

}  // namespace

TEST_F(LitteralEcriture, SetActivatesAStepAndResetDeactivatesIt) {
  symbole(X, 4, "E4");
  symbole(B, 10, "GO");
  symbole(B, 11, "STOP");
  ASSERT_EQ(programme(0, "Main", "If GO Then : Set E4 : End_If\nIf STOP Then : Reset E4 : End_If\n"), 1)
      << ::testing::PrintToString(messages());
  demarre();
  fixe(B, 10, 1);
  cycle();
  EXPECT_EQ(courante(X, 4), 1);
  // With GO at 1, Set E4 activates step 4 and then calls the downstream hook, in that order.
  EXPECT_EQ(appels, (std::vector<std::string>{"active 4", "aval 4"}));
  appels.clear();
  // GO drops before STOP rises, so only the Reset branch runs in this cycle.
  fixe(B, 10, 0);
  fixe(B, 11, 1);
  cycle();
  EXPECT_EQ(courante(X, 4), 0);
  EXPECT_EQ(appels, (std::vector<std::string>{"desactive 4"})) << "a reset step is not taken up again";
}

TEST_F(LitteralEcriture, AForcedDestinationKeepsItsValueUntilUnforced) {
  symbole(I, 21, "V");
  symbole(B, 10, "LIBRE");
  symbole(B, 11, "FV");
  ASSERT_EQ(programme(0, "Main", "V = 5\nFV = Fst V\nIf LIBRE Then : UnF V : End_If\n"), 1)
      << ::testing::PrintToString(messages());
  demarre();
  fixe(I, 21, 9);
  // V is forced before the first cycle, and the project's force count is set by hand to match.
  fiche_projet(I, 21).forcage(1);
  projet().nombre_forcages = 1;
  cycle();
  // V = 5 does not reach a forced V, and Fst V reports the force as 1.
  EXPECT_EQ(courante(I, 21), 9);
  EXPECT_EQ(courante(B, 11), 1);
  fixe(B, 10, 1);
  cycle();
  // UnF V clears both the variable's force flag and the project's force count.
  EXPECT_EQ(fiche_projet(I, 21).forcage(), 0);
  EXPECT_EQ(projet().nombre_forcages.load(), 0);
  // A third cycle is needed because V = 5 comes before UnF V in the page, so the write is checked
  // on a cycle that starts with V unforced.
  cycle();
  EXPECT_EQ(courante(I, 21), 5);
  EXPECT_EQ(courante(B, 11), 0);
}

TEST_F(LitteralEcriture, AForLoopOnAForcedVariableEndsWithAnError) {
  symbole(I, 21, "K");
  symbole(I, 22, "C");
  ASSERT_EQ(programme(0, "Main", "C = 0\nFor K = 0 To 3\nC = C + 1\nNext\n"), 1) << ::testing::PrintToString(messages());
  messages();
  demarre();
  // K is forced after the start, so the For loop cannot drive its variable.
  fiche_projet(I, 21).forcage(1);
  cycle();
  // The body ran once before the loop stopped; the error names statement 3, the Next, counting
  // from 0.
  EXPECT_EQ(courante(I, 22), 1);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].texte, "Error (255)TYPEVAR Prog.Main Instr.3 (Cycle 1)()");
  // A single error does not request a stop.
  EXPECT_FALSE(run().programmes.demande_arret);
}

TEST_F(LitteralEcriture, AWhileLoopThatNeverEndsIsCutByTheWatchdog) {
  symbole(B, 10, "TOUJOURS");
  symbole(I, 21, "C");
  ASSERT_EQ(programme(0, "Main", "While TOUJOURS Do\nC = C + 1\nEnd_While\n"), 1) << ::testing::PrintToString(messages());
  messages();
  demarre();
  fixe(B, 10, 1);
  // The loop never ends, so the watchdog requests the stop and arms timer 50000.
  cycle();
  EXPECT_TRUE(run().programmes.demande_arret);
  ASSERT_FALSE(minuteries.empty());
  EXPECT_EQ(minuteries.back().id, 50000);
  const auto lignes = journal->lignes();
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes[0].titre, "Literal Error :");
  // rfind with position 0 tests that the text starts with the prefix.
  EXPECT_EQ(lignes[0].texte.rfind("Endless loop Prog.Main", 0), 0u) << lignes[0].texte;
}

TEST_F(LitteralEcriture, StopEndsALoopingPageAtTheNextStatement) {
  symbole(B, 10, "TOUJOURS");
  symbole(I, 21, "C");
  ASSERT_EQ(programme(0, "Main", "While TOUJOURS Do\nC = C + 1\nEnd_While\n"), 1);
  demarre();
  fixe(B, 10, 1);
  // The thread spins until C reaches 1000, then clears tache_enregistree while cycle is still
  // inside the loop; fiche_projet(3, 21) is C.
  std::thread arret([] {
    while (fiche_projet(3, 21).courante() < 1000) std::this_thread::yield();
    run().cycle_programmes.tache_enregistree = false;
  });
  cycle();
  arret.join();
  // C stays far under a million, so the loop ended soon after the flag changed.
  EXPECT_LT(courante(I, 21), 1000000);
  EXPECT_FALSE(run().programmes.demande_arret) << "the page was left, not stopped by the watchdog";
}

TEST_F(LitteralEcriture, BitSuffixesAndBitFieldsOfIntegers) {
  symbole(I, 21, "W");
  symbole(I, 22, "V");
  symbole(B, 10, "H");
  symbole(B, 11, "K");
  ASSERT_EQ(programme(0, "Main", "W . 3 = H\nV = W . 4 [ 3 ]\nW . 8 [ 4 ] = 9\nK = W . 0\n"), 1)
      << ::testing::PrintToString(messages());
  demarre();
  // 0x71 is 0111 0001. W . 3 = H sets bit 3, giving 0x79. W . 4 [ 3 ] reads bits 4 to 6, which is
  // 7. W . 8 [ 4 ] = 9 writes bits 8 to 11, giving 0x979. K = W . 0 reads its low bit, 1.
  fixe(I, 21, 0x71);
  fixe(B, 10, 1);
  cycle();
  EXPECT_EQ(courante(I, 21), 0x979);
  EXPECT_EQ(courante(I, 22), 7);
  EXPECT_EQ(courante(B, 11), 1);
}

TEST_F(LitteralEcriture, AssignmentsConvertBetweenTypes) {
  symbole(I, 21, "N1");
  symbole(R, 1, "R1");
  symbole(R, 2, "R2");
  symbole(B, 10, "B1");
  symbole(I, 22, "N2");
  ASSERT_EQ(programme(0, "Main",
                      "R1 = N1\nN2 = R2\nB1 = R2 > 1.0\nR2 = Float ( N1 ; 4 ) + 0.25\nN1 = Int ( R1 ; 2.0 )\n"),
            1)
      << ::testing::PrintToString(messages());
  demarre();
  fixe(I, 21, 7);
  // R2 holds the bit pattern of -2.75.
  fixe(R, 2, platform::float_bits(-2.75f));
  cycle();
  EXPECT_EQ(platform::bits_float(courante(R, 1)), 7.0f);
  EXPECT_EQ(courante(I, 22), -2) << "truncated toward zero";
  EXPECT_EQ(courante(B, 10), 0);
  // 1.75 + 0.25 = 2.0, so Float ( 7 ; 4 ) yields 7 / 4; likewise Int ( 7.0 ; 2.0 ) yields 3, which
  // is 3.5 truncated.
  EXPECT_EQ(platform::bits_float(courante(R, 2)), 2.0f);
  EXPECT_EQ(courante(I, 21), 3);
}

TEST_F(LitteralEcriture, ABooleanArrayFollowsItsIntegerDownAsWellAsUp) {
  const char* noms[] = {"B1", "B2", "B3", "B4"};
  for (int k = 0; k < 4; ++k) symbole(B, 10 + k, noms[k]);
  symbole(I, 21, "N1");
  symbole(B, 20, "RAZ");
  ASSERT_EQ(programme(0, "Main", "B1 [ 4 ] = N1\nIf RAZ Then : B1 [ 4 ] = 0 : End_If\n"), 1)
      << ::testing::PrintToString(messages());
  demarre();
  // These values clear bits as well as set them: after 0xF, 0x5 turns B2 and B4 off, 0x0 turns all
  // four off, and 0xA sets B2 and B4 again.
  for (const int32_t n : {0xF, 0x5, 0x0, 0xA}) {
    fixe(I, 21, n);
    cycle();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(courante(B, 10 + k), (n >> k) & 1) << "N1 " << n << " B" << k + 1;
  }
  // The RAZ branch comes after B1 [ 4 ] = N1 in the page, so its zeros are what the cycle leaves
  // even though N1 is still 0xA.
  fixe(B, 20, 1);
  cycle();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(courante(B, 10 + k), 0) << "B" << k + 1;
}
