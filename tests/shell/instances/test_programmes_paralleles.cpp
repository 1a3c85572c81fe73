// The real main program, headless: two of them on one project, and one ended by
// the system (SIGTERM) at chosen moments of its life.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <thread>

#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "platform/named_mutex.h"
#include "platform/process.h"
#include "shell/variables/types_donnees.h"
#include "tests/shell/instances/processus_essai.h"
#include "tests/shell/variable_gardee.h"

namespace {

class ProgrammesParalleles : public InstancesEssai {
 protected:
  void SetUp() override {
    InstancesEssai::SetUp();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("DOR32_SANS_A_PROPOS", "1", 1);
  }
  std::unique_ptr<processus_essai> programme(const std::string& fichier, const std::vector<int>& ignores = {}) {
    return std::make_unique<processus_essai>(DOR32NEXO_EN, std::vector<std::string>{(dossier / fichier).string()},
                                             ignores);
  }
  // Waits until the journal holds `texte`.
  bool attend_journal(const std::string& texte, int attente_ms = 15000) {
    auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(attente_ms);
    while (std::chrono::steady_clock::now() < fin) {
      if (journal().find(texte) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // A new project as `fichier`, changed by `change` before it is written.
  void ecrit_projet(const std::string& fichier, const std::function<void(uint8_t*)>& change) {
    std::unique_ptr<uint8_t[]> bloc(alloue_bloc_projet());
    dictionnaire dico;
    remplit_nouveau_projet(bloc.get(), dico, 1);
    change(bloc.get());
    const std::vector<uint8_t> image = image_sim(bloc.get(), dico);
    ASSERT_EQ(platform::write_file_atomic((dossier / fichier).string(), image.data(), image.size()),
              platform::WriteResult::done);
  }
};

}  // namespace

TEST_F(ProgrammesParalleles, TheSecondProgramOnAnOpenProjectEndsAndTheFirstStays) {
  auto premier = programme("P0.SIM");
  ASSERT_TRUE(attend_journal("Opening Project n°0(1)"));
  auto second = programme("P0.SIM");
  ASSERT_TRUE(attend_journal("Project is already opened --> Test if crashed"));
  auto debut = std::chrono::steady_clock::now();
  EXPECT_TRUE(second->attend_fin(10000)) << "the second program closes itself";
  auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);
  RecordProperty("second_program_ms", static_cast<int>(duree.count()));
  EXPECT_LT(duree.count(), 5000);
  EXPECT_NE(journal().find("Project is OK, can't close"), std::string::npos);
  EXPECT_FALSE(premier->attend_fin(300)) << "the first one goes on";
}

namespace {

// The user's shared blocks under this test's names.
std::vector<std::string> blocs(const std::string& prefixe) {
  std::vector<std::string> noms;
  const std::string shm = "dor32-" + std::to_string(::getuid()) + "-" + prefixe;
  for (const auto& e : std::filesystem::directory_iterator("/dev/shm"))
    if (e.path().filename().string().rfind(shm, 0) == 0) noms.push_back(e.path().filename().string());
  return noms;
}

// A program that ends normally (here at SIGTERM, as at a logout) while it was the
// last user of the shared blocks leaves none behind, and closes its project first.
TEST_F(ProgrammesParalleles, TheLastProgramToEndLeavesNoBlockBehind) {
  const std::string prefixe = std::getenv("DOR32_KERNEL_PREFIX");
  auto p = programme("P0.SIM");
  ASSERT_TRUE(attend_journal("Opening Project n°0(1)"));
  EXPECT_FALSE(blocs(prefixe).empty()) << "the program has its blocks";
  ::kill(p->pid(), SIGTERM);
  ASSERT_TRUE(p->attend_fin(10000)) << "the program ends";
  EXPECT_NE(journal().find("Closing Project n°0(1)"), std::string::npos) << journal();
  const std::vector<std::string> restes = blocs(prefixe);
  for (const auto& r : restes) ADD_FAILURE() << r;
}

// The lock files of this test's names (named mutexes, block guards) in the lock folder.
std::vector<std::string> verrous(const std::filesystem::path& dossier_verrous, const std::string& prefixe) {
  std::vector<std::string> noms;
  const auto dossier = dossier_verrous / ("dor32-" + std::to_string(::getuid()));
  if (!std::filesystem::is_directory(dossier)) return noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier))
    if (e.path().filename().string().rfind(prefixe, 0) == 0) noms.push_back(e.path().filename().string());
  return noms;
}

// The last program to end removes the lock files it made, as it removes its blocks.
TEST_F(ProgrammesParalleles, TheLastProgramToEndLeavesNoLockFileBehind) {
  const std::string prefixe = std::getenv("DOR32_KERNEL_PREFIX");
  auto premier = programme("P0.SIM");
  ASSERT_TRUE(attend_journal("Opening Project n°0(1)"));
  auto second = programme("P1.SIM");
  ASSERT_TRUE(attend_journal("Opening Project n°1(2)"));
  EXPECT_FALSE(verrous(dossier / "verrous", prefixe).empty()) << "the programs have their locks";
  ::kill(premier->pid(), SIGTERM);
  ASSERT_TRUE(premier->attend_fin(10000));
  EXPECT_FALSE(verrous(dossier / "verrous", prefixe).empty()) << "the second program still uses them";
  ::kill(second->pid(), SIGTERM);
  ASSERT_TRUE(second->attend_fin(10000));
  EXPECT_EQ(second->code_sortie(), 0);
  for (const auto& r : verrous(dossier / "verrous", prefixe)) ADD_FAILURE() << r;
  for (const auto& r : blocs(prefixe)) ADD_FAILURE() << r;
}

// A shutdown while the project cannot be saved where it lives: no box waits for a
// click; the project goes to the user's data folder, the program ends and its
// blocks go.
TEST_F(ProgrammesParalleles, TheProgramEndsAtSigtermWhenItsProjectCannotBeSaved) {
  const std::string prefixe = std::getenv("DOR32_KERNEL_PREFIX");
  variable_gardee donnees{"XDG_DATA_HOME"};
  ::setenv("XDG_DATA_HOME", (dossier / "donnees").c_str(), 1);
  std::filesystem::permissions(dossier / "P0.SIM", std::filesystem::perms::owner_read);
  auto p = programme("P0.SIM");
  // Run's own save fails too and says so in a box, which nobody answers here.
  ASSERT_TRUE(attend_journal("Write_Access denied"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(p->pid(), SIGTERM);
  ASSERT_TRUE(p->attend_fin(10000)) << "the program ends";
  EXPECT_EQ(p->code_sortie(), 0);
  EXPECT_NE(journal().find("Closing Project n°0(1)"), std::string::npos) << journal();
  EXPECT_NE(journal().find("Project saved elsewhere"), std::string::npos) << journal();
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "donnees" / "tandoril" / "rescue"));
  for (const auto& r : blocs(prefixe)) ADD_FAILURE() << r;
}

// SIGTERM in the first moments (here while the About box of the start waits) is
// kept until the window is set up, then the program ends by its own close, not by the signal.
TEST_F(ProgrammesParalleles, SigtermBeforeTheWindowIsUpEndsTheProgramByItsClose) {
  variable_gardee a_propos{"DOR32_SANS_A_PROPOS"};
  ::setenv("DOR32_SANS_A_PROPOS", "0", 1);
  auto p = programme("P0.SIM");
  ASSERT_TRUE(attend_journal("MonitorInfos"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(p->pid(), SIGTERM);
  ASSERT_TRUE(p->attend_fin(10000)) << "the program ends";
  EXPECT_EQ(p->code_sortie(), 0) << "not killed by the signal";
  EXPECT_EQ(journal().find("Opening Project"), std::string::npos) << "no project opens after the request";
  for (const auto& r : blocs(std::getenv("DOR32_KERNEL_PREFIX"))) ADD_FAILURE() << r;
}

// SIGTERM while Run is starting: the program stops the run, closes its project and ends.
TEST_F(ProgrammesParalleles, SigtermWhileRunStartsStopsClosesAndEnds) {
  auto p = programme("P0.SIM");
  ASSERT_TRUE(attend_journal("Run Order", 15000));
  ::kill(p->pid(), SIGTERM);
  ASSERT_TRUE(p->attend_fin(10000)) << "the program ends";
  EXPECT_EQ(p->code_sortie(), 0);
  EXPECT_NE(journal().find("Closing Project n°0(1)"), std::string::npos) << journal();
  for (const auto& r : blocs(std::getenv("DOR32_KERNEL_PREFIX"))) ADD_FAILURE() << r;
}

// Ctrl+C in the terminal the program was started from ends it as a logout does;
// a hangup it was started to ignore (nohup) stays ignored.
TEST_F(ProgrammesParalleles, CtrlCEndsTheProgramAsALogoutDoesAndAHangupStartedIgnoredStaysIgnored) {
  auto p = programme("P0.SIM", {SIGHUP});
  ASSERT_TRUE(attend_journal("RUNTIME \tRunning"));
  ::kill(p->pid(), SIGHUP);
  EXPECT_FALSE(attend_journal("Session end", 1500)) << journal();
  ::kill(p->pid(), SIGINT);
  ASSERT_TRUE(p->attend_fin(10000)) << "the program ends";
  EXPECT_EQ(p->code_sortie(), 0) << "not killed by the signal";
  EXPECT_NE(journal().find("Session end"), std::string::npos) << journal();
  EXPECT_NE(journal().find("Closing Project n°0(1)"), std::string::npos) << journal();
  for (const auto& r : blocs(std::getenv("DOR32_KERNEL_PREFIX"))) ADD_FAILURE() << r;
}

// The session's end while the project's script (NAME.BAT) still runs: the wait
// ends at once, the project is not opened, and the program ends by its close,
// leaving the script to finish by itself.
TEST_F(ProgrammesParalleles, TheEndOfTheSessionWhileTheProjectsScriptRunsEndsTheWait) {
  std::ofstream(dossier / "P0.BAT") << "echo $$ > script.tmp && mv script.tmp script.pid\nexec sleep 30\n";
  auto p = programme("P0.SIM");
  int script = 0;
  for (int i = 0; i < 1000 && !(std::ifstream(dossier / "script.pid") >> script); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_GT(script, 0) << journal();
  ::kill(p->pid(), SIGTERM);
  const bool fini = p->attend_fin(5000);
  EXPECT_TRUE(platform::process_alive(script)) << "the script goes on";
  ::kill(script, SIGKILL);
  ASSERT_TRUE(fini) << "the program ends without waiting for the script";
  EXPECT_EQ(p->code_sortie(), 0);
  EXPECT_EQ(journal().find("Opening Project"), std::string::npos) << journal();
  for (const auto& r : blocs(std::getenv("DOR32_KERNEL_PREFIX"))) ADD_FAILURE() << r;
}

// The time of day, in ms, of the journal's first line with this title and text; -1 when none.
long long instant_journal(const std::string& j, const std::string& titre, const std::string& texte) {
  const size_t p = j.find(" \t" + titre + " \t" + texte + "\n");
  if (p == std::string::npos) return -1;
  const size_t debut = j.rfind('\n', p) == std::string::npos ? 0 : j.rfind('\n', p) + 1;
  // "NAME \tdd/mm/yyyy-hh:mm:ss:mmm(n) \t..."
  const size_t date = j.find(" \t", debut);
  int h = 0, m = 0, s = 0, ms = 0;
  if (date == std::string::npos || std::sscanf(j.c_str() + date + 2 + 11, "%d:%d:%d:%d", &h, &m, &s, &ms) != 4)
    return -1;
  return ((h * 60LL + m) * 60 + s) * 1000 + ms;
}

// The session's end while another program holds the registry's lock: the run
// thread's end waits for it, and nothing the thread uses goes before it has
// ended. Held a moment, the usual close follows once the lock frees; held past
// the session end's bound (10 s), the project is saved and the program ends all
// the same, saying so. Every wait of the end (Stop's, the run thread's, the
// close's) takes no more than what is left of the bound, which counts from the
// signal: also when the signal comes while the window's thread is in Stop's wait
// (the lock taken before Run, the run cannot enter the registry and stops itself).
TEST_F(ProgrammesParalleles, TheEndOfTheSessionWaitsForTheRegistrysLockWithinABound) {
  const struct {
    const char* nom;
    int16_t periode_ms;           // of the run; 0: the new project's
    const char* verrou_pris_a;    // the journal line after which the lock is taken
    const char* signal_envoye_a;  // and the one after which SIGTERM is sent
    int tenu_ms;                  // how long the lock is held from the signal
    std::vector<const char*> attendus;
  } cas[] = {
      {"running, held a moment", 0, "RUNTIME \tRunning", "RUNTIME \tRunning", 3000, {"Closing Project n°0(1)"}},
      {"running, held past the bound", 0, "RUNTIME \tRunning", "RUNTIME \tRunning", 12500,
       {"The registry's lock was not had", "Project saved, not closed"}},
      // Stop waits a period and a second for the run thread.
      {"in Stop's wait, held past the bound", 999, "Opening Project n°0(1)", "Stop Order", 12500,
       {"The registry's lock was not had", "Project saved, not closed"}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove(dossier / "TANDORIL.LOG");
    if (c.periode_ms > 0) ecrit_projet("P0.SIM", [&c](uint8_t* bloc) { entete(bloc).periode(c.periode_ms); });
    auto p = programme("P0.SIM");
    ASSERT_TRUE(attend_journal(c.verrou_pris_a)) << journal();
    auto verrou = platform::NamedMutex::open(nom_mutex_registre);
    ASSERT_TRUE(verrou && verrou->lock_for(std::chrono::milliseconds(5000)));
    ASSERT_TRUE(attend_journal(c.signal_envoye_a)) << journal();
    const auto signal = std::chrono::steady_clock::now();
    ::kill(p->pid(), SIGTERM);
    const bool fini_tenu = p->attend_fin(c.tenu_ms);
    const auto fin = std::chrono::steady_clock::now();
    verrou->unlock();
    EXPECT_EQ(fini_tenu, c.tenu_ms > 10'000) << "the program waits for the lock, within the bound";
    ASSERT_TRUE(fini_tenu || p->attend_fin(15000)) << "the program ends";
    EXPECT_EQ(p->code_sortie(), 0) << "not ended by a fault";
    const std::string j = journal();
    for (const char* attendu : c.attendus) EXPECT_NE(j.find(attendu), std::string::npos) << attendu << "\n" << j;
    EXPECT_TRUE(j.find("Saving Project") != std::string::npos || j.find("No modification found") != std::string::npos)
        << j;
    if (!fini_tenu) continue;
    // From the signal to the end: the bound, then the save and the exit.
    const auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(fin - signal).count();
    RecordProperty(std::string("session_end_ms_") + (c.periode_ms > 0 ? "in_stop" : "running"), static_cast<int>(duree));
    constexpr long long sauvegarde_et_sortie_ms = 1500;
    EXPECT_LE(duree, 10'000 + sauvegarde_et_sortie_ms) << j;
    const long long debut = instant_journal(j, "Session end", "");
    const long long abandon = instant_journal(j, "Session end", "The registry's lock was not had");
    ASSERT_GE(debut, 0) << j;
    ASSERT_GE(abandon, 0) << j;
    const long long abandon_ms = (abandon - debut + 86'400'000) % 86'400'000;
    RecordProperty("session_end_gives_up_ms", static_cast<int>(abandon_ms));
    // What the thread that gives up needs to write its line once its last wait has returned.
    constexpr long long ecriture_ms = 300;
    EXPECT_LE(abandon_ms, 10'000 + ecriture_ms) << j;
  }
}

// A damaged header's period (here 32767 ms, which the settings never give) is
// read as 999 ms, and Stop does not wait out a cycle's sleep: SIGTERM while
// running ends the program well before one period.
TEST_F(ProgrammesParalleles, SigtermWhileRunningWithADamagedPeriodEndsPromptly) {
  auto image = platform::read_file((dossier / "P0.SIM").string());
  ASSERT_TRUE(image);
  platform::put_i16(image->data() + entete_projet::PERIODE, 32767);
  ASSERT_EQ(platform::write_file_atomic((dossier / "P0.SIM").string(), image->data(), image->size()),
            platform::WriteResult::done);
  auto p = programme("P0.SIM");
  ASSERT_TRUE(attend_journal("RUNTIME \tRunning"));
  EXPECT_NE(journal().find("PERIOD:999ms"), std::string::npos) << journal();
  // The run thread is in its first period's sleep.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto debut = std::chrono::steady_clock::now();
  ::kill(p->pid(), SIGTERM);
  ASSERT_TRUE(p->attend_fin(10000)) << "the program ends";
  const auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);
  RecordProperty("sigterm_ms", static_cast<int>(duree.count()));
  EXPECT_LT(duree.count(), 3000);
  EXPECT_EQ(p->code_sortie(), 0);
  EXPECT_EQ(journal().find("Runtime Stop Error"), std::string::npos) << journal();
  EXPECT_NE(journal().find("Closing Project n°0(1)"), std::string::npos) << journal();
}

// A project named as long as a folder allows (251 bytes) is saved as any other:
// Run saves it first and runs it, its day file's name (too long) turns time
// stamping off with a message, and the end of the session saves and closes it;
// no new file of a save is left beside it.
TEST_F(ProgrammesParalleles, AProjectWithTheLongestNameIsSavedRunAndClosed) {
  const std::string nom = std::string(247, 'L') + ".SIM";
  ecrit_projet(nom, [](uint8_t* bloc) {
    entete(bloc).horodatage(1);
    surveillance(bloc).nombre(1);
    surveillance(bloc).type(0, ENTIER);
    surveillance(bloc).index(0, 25);
  });
  auto p = programme(nom);
  ASSERT_TRUE(attend_journal("RUNTIME \tRunning")) << journal();
  EXPECT_NE(journal().find("Time-stamp file name too long: time stamping off"), std::string::npos) << journal();
  ::kill(p->pid(), SIGTERM);
  ASSERT_TRUE(p->attend_fin(10000)) << "the program ends";
  EXPECT_EQ(p->code_sortie(), 0);
  EXPECT_EQ(journal().find("Impossible to save"), std::string::npos) << journal();
  EXPECT_NE(journal().find("Closing Project n°0(1)"), std::string::npos) << journal();
  EXPECT_TRUE(std::filesystem::exists(dossier / nom));
  for (const auto& e : std::filesystem::directory_iterator(dossier))
    EXPECT_EQ(e.path().filename().string().find(".~dor32-"), std::string::npos) << e.path();
}

// A project refused at opening (here a damaged file) leaves no lock file behind;
// while another program runs, its lock files stay for it.
TEST_F(ProgrammesParalleles, AProjectRefusedAtOpenLeavesNoLockFile) {
  const std::string prefixe = std::getenv("DOR32_KERNEL_PREFIX");
  std::filesystem::resize_file(dossier / "P3.SIM", 100);
  auto seul = programme("P3.SIM");
  ASSERT_TRUE(attend_journal("Disk access error"));
  ::kill(seul->pid(), SIGTERM);
  ASSERT_TRUE(seul->attend_fin(10000));
  EXPECT_EQ(seul->code_sortie(), 0);
  for (const auto& r : verrous(dossier / "verrous", prefixe)) ADD_FAILURE() << r;

  auto premier = programme("P0.SIM");
  ASSERT_TRUE(attend_journal("Opening Project n°0(1)"));
  auto second = programme("P3.SIM");
  const auto deux_refus = [this] {
    const std::string j = journal();
    const size_t un = j.find("Disk access error");
    return un != std::string::npos && j.find("Disk access error", un + 1) != std::string::npos;
  };
  for (int i = 0; i < 750 && !deux_refus(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(deux_refus()) << journal();
  ::kill(second->pid(), SIGTERM);
  ASSERT_TRUE(second->attend_fin(10000));
  EXPECT_FALSE(verrous(dossier / "verrous", prefixe).empty()) << "the first program still uses them";
  ::kill(premier->pid(), SIGTERM);
  ASSERT_TRUE(premier->attend_fin(10000));
  EXPECT_NE(journal().find("Closing Project n°0(1)"), std::string::npos) << journal();
  for (const auto& r : verrous(dossier / "verrous", prefixe)) ADD_FAILURE() << r;
}

}  // namespace
