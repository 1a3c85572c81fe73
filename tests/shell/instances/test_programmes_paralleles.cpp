// Two real main programs, headless, on one project.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <thread>

#include "tests/shell/instances/processus_essai.h"

namespace {

class ProgrammesParalleles : public InstancesEssai {
 protected:
  void SetUp() override {
    InstancesEssai::SetUp();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("DOR32_SANS_A_PROPOS", "1", 1);
  }
  std::unique_ptr<processus_essai> programme(const std::string& fichier) {
    return std::make_unique<processus_essai>(DOR32NEXO_EN, std::vector<std::string>{(dossier / fichier).string()});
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

// The user's shared blocks under this test's names. (The lock files beside them
// stay: they order the opening and closing of the blocks between programs.)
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

}  // namespace
