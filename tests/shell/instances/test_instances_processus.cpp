// Several real processes on one registry: each runs the project session of the
// program headless (instance_essai).
#include <gtest/gtest.h>

#include <chrono>

#include "platform/process.h"
#include "platform/shared_block.h"
#include "shared/fiche_3d.h"
#include "shared/fiche_boite.h"
#include "shared/fiche_video.h"
#include "shared/noms_blocs.h"
#include "shared/zone_echange.h"
#include "tests/shell/instances/processus_essai.h"

namespace ze = zone_echange;
using platform::get_i16;
using platform::get_i32;

TEST_F(InstancesEssai, SecondInstanceOnTheSameProjectBringsTheFirstForwardAndEnds) {
  auto premiere = lance("P0.SIM");
  // The result name, then the slot the instance registered in.
  ASSERT_EQ(premiere->ligne(), "ouverture ouvert 0");

  auto debut = std::chrono::steady_clock::now();
  auto seconde = lance("P0.SIM");
  // The second instance opens nothing, so it has slot -1.
  EXPECT_EQ(seconde->ligne(), "ouverture deja_ouvert -1");
  // 1,100 ms of test and 200 ms before the close, as the program asks them
  // (how long they take on the machine's clock depends on its load).
  EXPECT_EQ(seconde->ligne(), "attente 1100 fermeture 200");
  // Printed once its timer 45000 falls due, just before it returns 0.
  EXPECT_EQ(seconde->ligne(), "fin");
  ASSERT_TRUE(seconde->attend_fin());
  auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut);
  // The time taken is recorded with the test result but not checked.
  RecordProperty("second_instance_ms", static_cast<int>(duree.count()));

  // The owner is asked for window action 0.
  EXPECT_EQ(premiere->ligne(), "demande 0") << "asked to come to the front";
  std::string j = journal();
  size_t test = j.find("Project is already opened --> Test if crashed");
  size_t ok = j.find("Project is OK, can't close");
  ASSERT_NE(test, std::string::npos);
  ASSERT_NE(ok, std::string::npos);
  // The crash test is logged before the owner is found alive.
  EXPECT_LT(test, ok);
  // A live owner's project is never cleaned.
  EXPECT_EQ(j.find("Project is cleaned from memory"), std::string::npos);

  premiere->ordonne("ferme");
  // After closing, the instance no longer holds a slot.
  EXPECT_EQ(premiere->ligne(), "ferme -1");
}

// The owner stays in its dialog until the second instance has decided.
TEST_F(InstancesEssai, AnOwnerBusyInADialogKeepsItsProject) {
  auto premiere = lance("P0.SIM");
  ASSERT_EQ(premiere->ligne(), "ouverture ouvert 0");
  // While busy, the owner serves no timer, as if a dialog were open.
  premiere->ordonne("occupe");
  ASSERT_EQ(premiere->ligne(), "occupe") << "in its dialog";
  auto seconde = lance("P0.SIM");
  EXPECT_EQ(seconde->ligne(), "ouverture deja_ouvert -1");
  premiere->ordonne("libre");
  EXPECT_EQ(premiere->ligne(), "libre");
  // The request is only carried out once the owner is free again.
  EXPECT_EQ(premiere->ligne(), "demande 0");
  EXPECT_EQ(journal().find("Project is cleaned from memory"), std::string::npos);
}

TEST_F(InstancesEssai, TheNextOneTakesTheSlotOfAKilledOwner) {
  auto premiere = lance("P1.SIM");
  ASSERT_EQ(premiere->ligne(), "ouverture ouvert 0");
  auto autre = lance("P2.SIM");
  ASSERT_EQ(autre->ligne(), "ouverture ouvert 1");
  // SIGKILL runs no closing code, so slot 0 still names P1 and the dead pid.
  premiere->tue();

  auto seconde = lance("P1.SIM");
  // The dead owner's slot 0 is cleaned and taken again.
  EXPECT_EQ(seconde->ligne(), "ouverture ouvert 0");
  std::string j = journal();
  EXPECT_NE(j.find("Project is already opened --> Test if crashed"), std::string::npos);
  EXPECT_NE(j.find("Project is cleaned from memory"), std::string::npos);

  auto echange = platform::SharedBlock::open_existing(nom_bloc_echange, ze::taille);
  ASSERT_TRUE(echange);
  // The live instances are the one on P2 and the new one on P1.
  EXPECT_EQ(ze::instances(echange->data()), 2) << "the dead owner is no longer counted";
  EXPECT_EQ(ze::processus(echange->data(), 0), seconde->pid());
}

TEST_F(InstancesEssai, AFourthInstanceFindsNoRoom) {
  std::vector<std::unique_ptr<processus_essai>> instances;
  for (int i = 0; i < 3; ++i) {
    instances.push_back(lance("P" + std::to_string(i) + ".SIM"));
    ASSERT_EQ(instances.back()->ligne(), "ouverture ouvert " + std::to_string(i));
  }
  auto quatrieme = lance("P3.SIM");
  EXPECT_EQ(quatrieme->ligne(), "ouverture trop_de_projets -1");
  // All three slots are held by live instances, so there is no owner to wait for and the instance
  // closes after 200 ms.
  EXPECT_EQ(quatrieme->ligne(), "attente 0 fermeture 200") << "no owner to wait for";
  EXPECT_EQ(quatrieme->ligne(), "fin");
  EXPECT_TRUE(quatrieme->attend_fin());
  // The count of open projects is written into the log message.
  EXPECT_NE(journal().find("Too much opened projects (3)"), std::string::npos);
}

TEST_F(InstancesEssai, ProjectRegisteredAfterAFreeSlotIsStillFound) {
  auto a = lance("P0.SIM");
  ASSERT_EQ(a->ligne(), "ouverture ouvert 0");
  auto b = lance("P1.SIM");
  ASSERT_EQ(b->ligne(), "ouverture ouvert 1");
  a->ordonne("ferme");
  ASSERT_EQ(a->ligne(), "ferme -1");
  // Slot 0 is free now; P1 in slot 1 must still be found.
  auto c = lance("P1.SIM");
  // The search for the project goes on past the free slot 0.
  EXPECT_EQ(c->ligne(), "ouverture deja_ouvert -1");
  EXPECT_EQ(b->ligne(), "demande 0");
}

TEST_F(InstancesEssai, BlocksHaveTheirSizesAndFirstContents) {
  auto a = lance("P2.SIM");
  ASSERT_EQ(a->ligne(), "ouverture ouvert 0");

  // Each block is opened with its expected size in bytes.
  auto b3d = platform::SharedBlock::open_existing(nom_bloc_3d, 31457640);
  auto boites = platform::SharedBlock::open_existing(nom_bloc_boites, 768);
  auto videos = platform::SharedBlock::open_existing(nom_bloc_videos, 6840);
  auto echange = platform::SharedBlock::open_existing(nom_bloc_echange, 12190);
  ASSERT_TRUE(b3d && boites && videos && echange);
  // The block already exists, since the running instance made it.
  EXPECT_FALSE(echange->created());
  bool reinitialise = false;
  // The callback runs only when open_or_create creates the block.
  auto encore = platform::SharedBlock::open_or_create(nom_bloc_echange, ze::taille,
                                                      [&](uint8_t*, size_t) { reinitialise = true; });
  ASSERT_TRUE(encore);
  EXPECT_FALSE(reinitialise) << "a block in use is never initialised again";
  // Drops this test's own hold on the block.
  encore.reset();

  for (int n = 0; n < fiche_3d::nombre; ++n) {
    const uint8_t* f = fiche_3d::dans(b3d->data(), n).octets;
    // Unused 3D records start with no owner (-1), zoom 100 and light colour -1.
    EXPECT_EQ(get_i32(f + fiche_3d::PROPRIETAIRE), -1);
    EXPECT_EQ(get_i32(f + fiche_3d::ZOOM), 100);
    EXPECT_EQ(get_i32(f + fiche_3d::COULEUR_LUMIERE), -1);
  }
  for (int n = 0; n < fiche_boite::nombre; ++n) {
    const uint8_t* f = fiche_boite::fiche(boites->data(), n);
    EXPECT_EQ(get_i32(f + fiche_boite::id), -1);
    EXPECT_EQ(get_i32(f + fiche_boite::item_2), -1);
  }
  for (int n = 0; n < fiche_video::nombre; ++n) {
    const uint8_t* f = fiche_video::fiche(videos->data(), n);
    EXPECT_EQ(get_i32(f + fiche_video::proprietaire), -1);
    EXPECT_EQ(get_i32(f + fiche_video::moniteur), 1);
    EXPECT_EQ(get_i32(f + fiche_video::echelle), 100);
  }
  const uint8_t* z = echange->data();
  EXPECT_EQ(ze::instances(z), 1);
  EXPECT_EQ(ze::fichier(z, 0), "P2.SIM");
  EXPECT_EQ(ze::dossier(z, 0), dossier.string());
  EXPECT_EQ(ze::processus(z, 0), a->pid());
  EXPECT_EQ(get_i16(z + ze::dernier_slot), 0);
  // None of the three slots is waiting on a synchronisation.
  for (int s = 0; s < 3; ++s) EXPECT_EQ(ze::synchro_slot(z, s), -1);

  // The last instance to close takes the blocks with it.
  echange.reset();
  b3d.reset();
  boites.reset();
  videos.reset();
  a->ordonne("ferme");
  ASSERT_EQ(a->ligne(), "ferme -1");
  // Once the last holder is gone, the exchange block no longer exists.
  EXPECT_FALSE(platform::SharedBlock::open_existing(nom_bloc_echange, 12190));
  EXPECT_NE(journal().find("Closing Project n°0(1)"), std::string::npos);
}
