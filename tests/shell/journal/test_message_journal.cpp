/*
 * Tests the journal writer, which appends tab-separated lines to TANDORIL.LOG under a named mutex
 * and hands coloured texts to an installed display through posted work. SetUp gives each test its
 * own folder, a fixed clock, the shared project and program state and the mutex; TearDown undoes
 * each of these. Tests read the file back whole and call platform::run_posted before looking at
 * affiches, since display calls only arrive once posted work runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/gui_post.h"
#include "platform/named_mutex.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/erreur_math.h"
#include "shell/journal/horloge.h"
#include "shell/journal/message_journal.h"

namespace fs = std::filesystem;

namespace {

// One call of the installed display, as the fixture's lambda records it.
struct affiche {
  std::string texte;
  int couleur;
  bool effacement;
};

class Journal : public ::testing::Test {
 protected:
  static std::string nom_mutex() { return "Dor32fileUse_test_journal"; }
  fs::path dossier;
  std::vector<affiche> affiches;

  void SetUp() override {
    // The seed and test name make the folder unique, and it is wiped first, so no test reads
    // another's journal.
    dossier = fs::temp_directory_path() / ("journal_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier / "prog");
    // The journal goes to projet().dossier, and projet().nom is each line's first field.
    projet().dossier = dossier.string();
    programme().dossier = (dossier / "prog").string();
    projet().nom = "T.SIM";
    projet().etat = etat_run::edition;
    platform::SystemTime t;
    // Every line then reads "05/03/2026-07:08:09:045", as LineFormat expects.
    t.year = 2026; t.month = 3; t.day = 5; t.hour = 7; t.minute = 8; t.second = 9; t.milliseconds = 45;
    fixe_horloge(t);
    fixe_heure_journal(&t);
    // Runs work posted before this test, so it does not land in affiches.
    platform::run_posted();
    installe_afficheur_message([this](const std::string& texte, int couleur, bool effacement) {
      affiches.push_back({texte, couleur, effacement});
    });
    // Without this mutex no line is written; see NoLineBeforeTheMutexExistsButTheStatusIsShown.
    ASSERT_TRUE(ouvre_mutex_journal(nom_mutex()));
  }
  // Restores the shared project state, which later tests read.
  void TearDown() override {
    fixe_heure_journal(nullptr);
    ferme_mutex_journal();
    installe_afficheur_message(nullptr);
    platform::run_posted();
    projet().dossier.clear();
    projet().nom.clear();
    projet().etat = etat_run::edition;
    fs::remove_all(dossier);
  }
  std::string lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string journal() { return lit(dossier / "TANDORIL.LOG"); }
};

}  // namespace

// The number in brackets follows the run state: 0 in edition, 1 en_marche. A text already in UTF-8
// passes through unchanged.
TEST_F(Journal, LineFormat) {
  message_journal("Saving Project", "T.SIM", 10);
  projet().etat = etat_run::en_marche;
  message_journal("Titre é", "", 0);
  EXPECT_EQ(journal(),
            "T.SIM \t05/03/2026-07:08:09:045(0) \tSaving Project \tT.SIM\n"
            "T.SIM \t05/03/2026-07:08:09:045(1) \tTitre \xC3\xA9 \t\n");
}

// \xE9 is é in Windows-1252 and comes out as the bytes C3 A9.
TEST_F(Journal, Windows1252TextsAreWrittenAsUtf8) {
  message_journal("Vid\xE9os", "Share Memory Fault", 12);
  EXPECT_NE(journal().find("Vid\xC3\xA9os \tShare"), std::string::npos);
}

TEST_F(Journal, NoLineBeforeTheMutexExistsButTheStatusIsShown) {
  ferme_mutex_journal();
  // The display still gets title and text joined by a space, with the colour.
  message_journal("A", "B", 12);
  platform::run_posted();
  EXPECT_FALSE(fs::exists(dossier / "TANDORIL.LOG"));
  ASSERT_EQ(affiches.size(), 1u);
  EXPECT_EQ(affiches[0].texte, "A B");
  EXPECT_EQ(affiches[0].couleur, 12);
}

TEST_F(Journal, WithoutProjectFolderTheProgramFolderHoldsIt) {
  projet().dossier.clear();
  message_journal("A", "B", 0);
  EXPECT_TRUE(fs::exists(dossier / "prog" / "TANDORIL.LOG"));
}

TEST_F(Journal, StatusShownByColourAndRunState) {
  // Cases are state, colour, shown, clearing. In state 0, colours 0 and -1 show nothing while 12
  // shows without clearing; state 1 with 14 shows with clearing; states 6, 2, 3 and 7 show nothing
  // at 12.
  const struct { int etat, couleur; bool montre, effacement; } table[] = {
      {0, 0, false, false}, {0, -1, false, false}, {0, 12, true, false}, {1, 14, true, true},
      {6, 12, false, false}, {2, 12, false, false}, {3, 12, false, false}, {7, 12, false, false},
  };
  for (auto c : table) {
    affiches.clear();
    projet().etat = static_cast<etat_run>(c.etat);
    message_journal("T", "x", c.couleur);
    platform::run_posted();
    ASSERT_EQ(affiches.size(), c.montre ? 1u : 0u) << c.etat << " " << c.couleur;
    if (c.montre) {
      EXPECT_EQ(affiches[0].effacement, c.effacement);
    }
  }
  const std::string j = journal();
  // Eight lines for eight calls: the display choice never affects the file.
  EXPECT_EQ(std::count(j.begin(), j.end(), '\n'), 8) << "every call is journalled";
}

TEST_F(Journal, StatusMessageAloneWritesNoLine) {
  // message_barre reaches only the display and writes no line.
  message_barre("A", "B", 13);
  platform::run_posted();
  EXPECT_FALSE(fs::exists(dossier / "TANDORIL.LOG"));
  ASSERT_EQ(affiches.size(), 1u);
  installe_afficheur_message(nullptr);
  message_barre("A", "B", 13);
  platform::run_posted();
  EXPECT_EQ(affiches.size(), 1u) << "no gadget, nothing shown";
}

TEST_F(Journal, ContestedLineIsDropped) {
  // A mutex of this test alone: holding it must not drop the lines of other tests.
  ferme_mutex_journal();
  ASSERT_TRUE(ouvre_mutex_journal("Dor32fileUse_test_conteste"));
  auto autre = platform::NamedMutex::open("Dor32fileUse_test_conteste");
  ASSERT_TRUE(autre);
  std::atomic<bool> pris{false}, fin{false};
  std::thread t([&] {
    pris = autre->lock_for(std::chrono::milliseconds(1000));
    while (!fin) std::this_thread::yield();
    if (pris) autre->unlock();
  });
  while (!pris) std::this_thread::yield();
  message_journal("perdu", "", 0);
  fin = true;
  t.join();
  // After the release the next line is kept: only the contested one is lost.
  message_journal("garde", "", 0);
  std::string j = journal();
  EXPECT_EQ(j.find("perdu"), std::string::npos);
  EXPECT_NE(j.find("garde"), std::string::npos);
}

TEST_F(Journal, TypeNamesNumbersAndValues) {
  // Mask 5 adds "(Bool/Float)" and 31 adds all five names, while -1 leaves the text alone.
  erreur_type("Op", "Wrong type", 5);
  erreur_type("Op", "Kept", -1);
  erreur_type("Op", "All", 31);
  // In base 16, 12 gives "c" and -1 gives "ffffffff"; in base 10, -5 gives " -5". journal_valeur
  // writes "SYS 42" with no prefix.
  journal_entier("Internal calc error1", 12, 16);
  journal_entier("Neg", -1, 16);
  journal_entier("ReadTmpFile at offset=", -5, 10);
  journal_valeur("SYS", 42);
  const std::string p = "T.SIM \t05/03/2026-07:08:09:045(0) \t";
  EXPECT_EQ(journal(), p + "Op \tWrong type (Bool/Float)\n" + p + "Op \tKept\n" + p +
                           "Op \tAll (Bool/Int/Float/Step/Instr.)\n" + p + "Internal calc error1 c \t\n" + p +
                           "Neg ffffffff \t\n" + p + "ReadTmpFile at offset= -5 \t\nSYS 42\n");
}

TEST_F(Journal, MathErrorYieldsOneAndOneLine) {
  // Math-error lines are written even with the journal mutex closed.
  ferme_mutex_journal();  // the math-error line goes straight to the file
  // Each error returns 1, while verifie_math passes an ordinary result such as 2.0 through.
  EXPECT_EQ(erreur_math(MATH_SINGULARITE, "log", 0.0, 0.0, -HUGE_VAL), 1.0);
  EXPECT_EQ(verifie_math("sqrt", -1.0, 0.0, std::numeric_limits<double>::quiet_NaN()), 1.0);
  EXPECT_EQ(verifie_math("sqrt", 4.0, 0.0, 2.0), 2.0);
  EXPECT_EQ(erreur_math_l(MATH_DEPASSEMENT, "expl", 1e5L, 0.0L, 3.5L), 1.0L);
  EXPECT_EQ(journal(),
            "MATHERR EXCEPTION 2 in log (op1=0  op2=0   ret=-INF) -2147483648\n"
            "MATHERR EXCEPTION 1 in sqrt (op1=-1  op2=0   ret=NAN) 0\n"
            "MATHERR_L EXCEPTION 3 in expl (op1=100000  op2=0   ret=3.5) 3\n");
}

// Each test_erreur_fpu call reads the flags and clears them; the first call clears what earlier
// tests left.
TEST(ErreurFpu, FlagsAreReadAndCleared) {
  test_erreur_fpu();
  // volatile keeps the divisions at run time so they raise the flags: 1/0 gives 4, and 0/0 with an
  // overflow gives 1|8.
  volatile double zero = 0.0, un = 1.0, grand = 1e308;
  volatile double r = un / zero;
  EXPECT_EQ(test_erreur_fpu(), 4);
  EXPECT_EQ(test_erreur_fpu(), 0) << "cleared by the first test";
  r = zero / zero;
  r = grand * grand;
  EXPECT_EQ(test_erreur_fpu(), 1 | 8);
  (void)r;
}

namespace {

// The clock record stops while no project runs; a line carries the time it is
// written, not the record's.
TEST_F(Journal, LinesCarryTheTimeTheyAreWritten) {
  // With the fixed line time cleared, a line takes the current time while the clock record stays
  // at 2001.
  fixe_heure_journal(nullptr);
  platform::SystemTime ancien;
  ancien.year = 2001; ancien.month = 1; ancien.day = 1;
  fixe_horloge(ancien);
  const platform::SystemTime avant = platform::local_time_now();
  message_journal("Titre", "", 0);
  const std::string j = journal();
  EXPECT_EQ(j.find("/2001-"), std::string::npos) << j;
  char annee[8];
  std::snprintf(annee, sizeof annee, "/%04d-", avant.year);
  EXPECT_NE(j.find(annee), std::string::npos) << j;
  EXPECT_EQ(horloge_locale().year, 2001) << "the record itself is the timer's";
}

}  // namespace
