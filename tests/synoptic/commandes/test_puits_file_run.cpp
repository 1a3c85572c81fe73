/*
 * Checks clicks posted through puits_run into the run thread's shared command ring and pulse
 * table. Each test starts and ends with an empty ring and no pulses, and reads the ring's entries
 * and hold kinds by index after a click. The commands a click needs go in together or not at all,
 * and a held push button keeps one entry for its release. The pulses share a table with the run
 * thread, guarded by verrou_impulsions.
 */
#include "synoptic/commandes/puits_file_run.h"

#include <thread>

#include "platform/keys.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/file_commandes.h"
#include "shell/journal/message_journal.h"
#include "tests/synoptic/commandes/file_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

class PuitsFileRun : public ObjetEssai {
 protected:
  // The pulse count is cleared under verrou_impulsions, the lock the run thread uses for the pulse
  // table.
  void SetUp() override {
    ObjetEssai::SetUp();
    file_commandes_vide();
    std::lock_guard<std::mutex> g(run().verrou_impulsions);
    run().cycle.nb_impulsions = 0;
  }
  // The ring is emptied again so one test's leftovers cannot fill it for the next.
  void TearDown() override {
    file_commandes_vide();
    run().cycle.nb_impulsions = 0;
    ObjetEssai::TearDown();
  }
  static int en_attente() {
    // Counts the pending commands across the wrap: posted index 1 and read index
    // taille_file_commandes - 1 give 2.
    return (run().file_commandes.index_poste - run().file_commandes.index_lu + taille_file_commandes) % taille_file_commandes;
  }
  maintien_objet maintien;
  contexte_clic clic{puits_run(), maintien};
};

TEST_F(PuitsFileRun, ASwitchClickTheRingCannotHoldIsRefusedWhole) {
  objet_ima_dyn inter = objet(406, 0, 0, 90, 30);
  inter.mode(2);
  inter.zone(2, 90);
  entiers(inter, {0, 0});
  const operande v = inter.variable(0);
  // Two single commands leave five entries free, one short of the switch's six.
  for (int k = 0; k < 2; ++k) ASSERT_EQ(commande_poste(CLIC_ECRIT, &v, 1), 1);
  clic_run(clic, inter, 0, 10, 5, 1);
  EXPECT_EQ(en_attente(), 2) << "six commands do not fit in the five entries left";
  // The refused click left the ring usable, so a plain command still goes in.
  ASSERT_EQ(commande_poste(CLIC_ECRIT, &v, 1), 1);
  file_commandes_vide();
  clic_run(clic, inter, 0, 10, 5, 1);
  // After emptying, the six commands fill entries 0 to 5 in the switch's order.
  EXPECT_EQ(en_attente(), 6);
  EXPECT_EQ(run().file_commandes.entrees[0].code(), CLIC_DEFORCE);
  EXPECT_EQ(run().file_commandes.entrees[2].code(), CLIC_ECRIT);
  EXPECT_EQ(run().file_commandes.entrees[2].valeur(), 1);
  EXPECT_EQ(run().file_commandes.entrees[5].code(), CLIC_FORCE);
}

// A push button the ring took holds a place for its release: the commands after
// it find the ring full one place earlier, and the release, with Alt and Shift
// down, goes in as the click without forcing.
TEST_F(PuitsFileRun, APushButtonsReleaseFindsThePlaceKeptForIt) {
  objet_ima_dyn bouton = objet(403);
  bouton.mode(1);
  bit(bouton, 1, 0);
  const operande v = bouton.variable(0);
  // Five commands, then the press as a sixth; the place kept for the release makes the ring refuse
  // a seventh plain command.
  for (int k = 0; k < 5; ++k) ASSERT_EQ(commande_poste(CLIC_ECRIT, &v, 1), 1);
  clic_run(clic, bouton, 3, 5, 5, 1);
  ASSERT_EQ(maintien.lit().objet, 3) << "held: its press went in";
  EXPECT_EQ(commande_poste(CLIC_ECRIT, &v, 1), 0);
  platform::set_modifiers(false, true, true);
  relache_objet(clic);
  platform::set_modifiers(false, false, false);
  // The release takes the kept entry 6, and of the two modifiers only Shift shows in its keys.
  EXPECT_EQ(en_attente(), 7);
  EXPECT_EQ(run().file_commandes.entrees[6].code(), CMD_CLIC);
  EXPECT_EQ(run().file_commandes.entrees[6].touches(), TOUCHE_SHIFT);
  EXPECT_EQ(run().file_commandes.tenues[6], tenue_commande::relache);

  // One place left: the press would leave none for its release, and is refused.
  file_commandes_vide();
  // With six pending, the press would take the last entry and leave none for its release.
  for (int k = 0; k < 6; ++k) ASSERT_EQ(commande_poste(CLIC_ECRIT, &v, 1), 1);
  clic_run(clic, bouton, 3, 5, 5, 1);
  EXPECT_LT(maintien.lit().objet, 0);
  EXPECT_EQ(en_attente(), 6);
}

TEST_F(PuitsFileRun, PulsesStartWithTheirCommandOnlyAndTheEleventhIsRefused) {
  std::vector<std::string> lignes;
  installe_temoin_journal([&](const char* titre, const char* texte, int) { lignes.push_back(std::string(titre) + "/" + texte); });
  objet_ima_dyn bouton = objet(403);
  bouton.mode(300);
  bit(bouton, 1, 0);
  // Mode 300 gives 300 ms pulses. Seven clicks fill the ring, so the eighth is refused and starts
  // no pulse.
  for (int k = 0; k < 7; ++k) clic_run(clic, bouton, 0, 5, 5, 1);
  EXPECT_EQ(en_attente(), 7);
  clic_run(clic, bouton, 0, 5, 5, 1);
  EXPECT_EQ(run().cycle.nb_impulsions, 7) << "a refused click starts no pulse";
  file_commandes_vide();
  // Of four more clicks, three start pulses up to the limit of ten. The fourth is refused with one
  // journal line and posts nothing, so three commands wait.
  for (int k = 0; k < 4; ++k) clic_run(clic, bouton, 0, 5, 5, 1);
  installe_temoin_journal(nullptr);
  EXPECT_EQ(run().cycle.nb_impulsions, 10);
  EXPECT_EQ(en_attente(), 3);
  EXPECT_EQ(lignes, std::vector<std::string>{"Pulse command/Too much timer"});
  EXPECT_EQ(run().cycle.impulsions[0].reste, 300);
}

TEST_F(PuitsFileRun, ClicksAndTheRunThreadShareThePulseTable) {
  objet_ima_dyn bouton = objet(403);
  bouton.mode(100);
  bit(bouton, 1, 0);
  std::atomic<bool> fin{false};
  // The run thread takes its pulses out as the clicks put them in.
  std::thread fil([&] {
    while (!fin) {
      std::lock_guard<std::mutex> g(run().verrou_impulsions);
      if (run().cycle.nb_impulsions > 0) --run().cycle.nb_impulsions;
    }
  });
  for (int k = 0; k < 2000; ++k) {
    clic_run(clic, bouton, 0, 5, 5, 1);
    // Emptying the ring each time keeps ring refusals from limiting the clicks.
    file_commandes_vide();
  }
  fin = true;
  fil.join();
  // Checked after the join, so no thread still writes the count.
  EXPECT_LE(run().cycle.nb_impulsions, impulsions_max);
}

}  // namespace
