/*
 * Checks `clavier_run`'s key handling in the run. Return 1 means the key was posted to the command
 * queue, 0 means it is left to the window. Repeated Enter and Esc arm timers, and a lock stops
 * everything. A second test checks the system info text and the line `priorites_regle` journals.
 */
#include "platform/system_info.h"
#include "runtime/run/clavier_run.h"
#include "runtime/run/info_systeme.h"
#include "runtime/run/priorites.h"
#include "tests/runtime/run/run_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

class ClavierRun : public RunEssai {
 public:
  void SetUp() override {
    RunEssai::SetUp();
    file_commandes_vide();
    run().double_touche = false;
    run().affichage_formation = false;
  }
  std::vector<int> ids() const {
    std::vector<int> v;
    for (const auto& t : timers) v.push_back(t.id);
    return v;
  }
};

// The first Enter only arms timer 80000, and the second, inside that window, toggles the display.
// After the window is cleared, the second of two Escs arms timer 50000 with 100 ms.
TEST_F(ClavierRun, EnterTwiceTogglesTrainingDisplayEscTwiceArmsStop) {
  EXPECT_EQ(clavier_run(13), 0);
  EXPECT_FALSE(run().affichage_formation);
  EXPECT_EQ(clavier_run(13), 0);
  EXPECT_TRUE(run().affichage_formation);
  EXPECT_EQ(clavier_run(27), 0);
  EXPECT_EQ(ids(), (std::vector<int>{80000, 80000, 80000}));
  run().double_touche = false;  // timer 80000: the window is over
  EXPECT_EQ(clavier_run(27), 0);
  EXPECT_EQ(clavier_run(27), 0);
  EXPECT_EQ(timers.back().id, 50000);
  EXPECT_EQ(timers.back().delai, 100);
}

// The four posted keys fill queue entries 0 to 3, with 123 in entry 1. With `verrou_actif` set,
// even a function key or Esc returns 0 and arms no timer.
TEST_F(ClavierRun, FunctionKeysAndPagesArePostedOthersLeftToTheWindow) {
  EXPECT_EQ(clavier_run(112), 1);
  EXPECT_EQ(clavier_run(123), 1);
  EXPECT_EQ(clavier_run(33), 1);
  EXPECT_EQ(clavier_run(34), 1);
  EXPECT_EQ(clavier_run(124), 0);
  EXPECT_EQ(clavier_run(65), 0);
  EXPECT_EQ(run().file_commandes.index_poste, 4);
  EXPECT_EQ(run().file_commandes.entrees[1].code(), 123);
  projet().verrou_actif = 1;
  EXPECT_EQ(clavier_run(112), 0);
  EXPECT_EQ(clavier_run(27), 0);
  EXPECT_TRUE(timers.empty()) << "nothing while locked";
}

// The text must start "Available memory: " and end with the running system's name. The priority
// line is journaled in colour 14 even though level 7 changes nothing.
TEST_F(ClavierRun, SystemTextAndPriorityLine) {
  const std::string t = info_systeme();
  EXPECT_EQ(t.rfind("Available memory: ", 0), 0u) << t;
  // The system it runs on, never a Windows it does not run on.
  EXPECT_TRUE(t.ends_with(" MB (OS:" + platform::system_name() + ")")) << t;
  EXPECT_EQ(t.find("Win"), std::string::npos) << t;
  EXPECT_EQ(platform::system_name().rfind("Linux ", 0), 0u) << platform::system_name();
  journal_capture().vide();
  priorites_regle(7);  // changes nothing, still says what there is
  const std::vector<appel_journal> lignes = journal_capture().lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].titre.rfind("Setting Priorities: P.Class=20  Th.Ide=0  Th.Run=0  Th.Com=0", 0), 0u) << lignes[0].titre;
  EXPECT_EQ(lignes[0].couleur, 14);
}

}  // namespace
