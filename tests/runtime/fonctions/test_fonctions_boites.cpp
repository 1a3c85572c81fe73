#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/bytes.h"
#include "platform/process.h"
#include "runtime/fonctions/boites.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shared/fiche_boite.h"
#include "shared/initialisation_blocs.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/instances/session_instance.h"
#include "shell/variables/erreur_execution.h"
#include "tests/attente_programme.h"
#include "tests/platform/prefixe_noms.h"
#include "runtime/run/installation_run.h"
#include "runtime/run/run_en_cours.h"

namespace fb = fiche_boite;
using platform::get_i32;
using platform::put_i32;

namespace {

enum : int { BOX_INIT = 153, BOX_SELECT = 154, BOX_SEL_READ = 155, BOX_SEL_WRITE = 156, BOX_CLOSE = 157 };

struct resultat {
  int32_t valeur, erreur;
};

resultat appelle(int code, int32_t a, int32_t b, int32_t type = TYPE_ENTIER) {
  erreur_execution = 0;
  EXPECT_TRUE(appelle_fonction(code, a, b, &type));
  resultat r{accu_calcul, erreur_execution};
  erreur_execution = 0;
  return r;
}

// The main program's boxes block, fresh for each test, and a program folder
// holding box program number 2 (the test box program).
class FonctionsBoites : public ::testing::Test {
 protected:
  void SetUp() override {
    table_fonctions_init();
    ouvre_blocs_partages();
    zone = zone_boites();
    ASSERT_TRUE(zone);
    initialise_zone_boites(zone);
    run().boite_choisie = -1;
    dossier = std::filesystem::path(std::getenv("TMPDIR")) / ("boites" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    std::filesystem::create_symlink(DOR32BOX_PROGRAMME_ESSAI, dossier / "Dor32Box2");
    programme().dossier = dossier.string();
    projet().dossier = dossier.string();
  }
  void TearDown() override {
    // A box program still running would close its slot in the next test's block.
    for (int n = 0; n < fb::nombre; ++n)
      EXPECT_TRUE(platform::stop_program(processus_boite(n), 30000)) << "the box program of slot " << n << " did not end";
    std::filesystem::remove_all(dossier);
  }

  int32_t mot(int n, size_t offset) { return get_i32(fb::fiche(zone, n) + offset); }
  void donne_id(int n, int32_t id) { put_i32(fb::fiche(zone, n) + fb::id, id); }

  // BoxInit(2; id) on the first free slot, then the program attached. Its
  // attachment writes the window word, then the status: the attachment is whole
  // once its loop has run, copying the box id into item 12.
  int demarre_boite(int32_t id) {
    resultat r = appelle(BOX_INIT, 2, id);
    EXPECT_EQ(r.erreur, 0);
    const int slot = r.valeur;
    EXPECT_TRUE(fb::numero_valide(slot));
    if (!fb::numero_valide(slot)) return -1;
    EXPECT_TRUE(attend_programme([&] { return mot(slot, fb::fenetre) != 0 && mot(slot, fb::offset_item(12)) == id; }))
        << "the box program of slot " << slot << " did not attach and run";
    EXPECT_EQ(mot(slot, fb::fenetre), processus_boite(slot));
    return slot;
  }

  uint8_t* zone = nullptr;
  std::filesystem::path dossier;
};

TEST_F(FonctionsBoites, InitStartsTheBoxProgramOnceForAnId) {
  donne_id(0, 5);
  const int slot = demarre_boite(77);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(mot(1, fb::id), 77);
  EXPECT_EQ(mot(1, fb::item_1), 5);  // written by the box program as it attached
  const int pid = processus_boite(1);
  EXPECT_EQ(appelle(BOX_INIT, 2, 77).valeur, 13);
  EXPECT_EQ(processus_boite(1), pid);
  EXPECT_EQ(mot(2, fb::id), -1);
}

TEST_F(FonctionsBoites, SelectReadWriteExchangeWithTheBoxProgram) {
  const int slot = demarre_boite(77);
  EXPECT_EQ(appelle(BOX_SELECT, -1, 77).valeur, slot);
  EXPECT_EQ(run().boite_choisie, slot);
  EXPECT_EQ(appelle(BOX_SEL_READ, 1, 0).valeur, 5);
  EXPECT_EQ(appelle(BOX_SEL_READ, 0, 0).valeur, 77);
  EXPECT_EQ(appelle(BOX_SEL_WRITE, 10, 21).valeur, 10);
  EXPECT_TRUE(attend_programme([&] { return appelle(BOX_SEL_READ, 11, 0).valeur == 42; }))
      << "the box program did not double item 10 into item 11";

  resultat r = appelle(BOX_SEL_WRITE, 12, 5);
  EXPECT_EQ(r.valeur, 12);
  EXPECT_EQ(r.erreur, 0);
  r = appelle(BOX_SEL_WRITE, 0, 5);
  EXPECT_EQ(r.valeur, -9999);
  EXPECT_EQ(r.erreur, 0);
  EXPECT_EQ(mot(slot, fb::id), 77);
}

TEST_F(FonctionsBoites, ReadAndWriteOfItemsThatDoNotExist) {
  donne_id(6, 40);
  ASSERT_EQ(appelle(BOX_SELECT, 6, -1).valeur, 6);
  for (int32_t item : {-1, 5, 7, 9, 20, INT32_MIN}) {
    resultat r = appelle(BOX_SEL_READ, item, 0);
    EXPECT_EQ(r.valeur, -9999) << item;
    EXPECT_EQ(r.erreur, ERREUR_BOITE) << item;
    r = appelle(BOX_SEL_WRITE, item, 3);
    EXPECT_EQ(r.valeur, -9999) << item;
    EXPECT_EQ(r.erreur, 0) << item;
  }
  for (size_t o = fb::item_1; o < fb::taille; o += 4) EXPECT_NE(mot(6, o), 3) << o;
}

TEST_F(FonctionsBoites, NothingSelectedReadsAndWritesNothing) {
  donne_id(0, 40);
  for (int32_t choisie : {-1, 12, 1 << 20}) {
    run().boite_choisie = choisie;
    EXPECT_EQ(appelle(BOX_SEL_READ, 1, 0).valeur, -9999);
    EXPECT_EQ(appelle(BOX_SEL_WRITE, 1, 3).valeur, -9999);
  }
  EXPECT_EQ(mot(0, fb::item_1), 0);
}

TEST_F(FonctionsBoites, RealOperandsAreTruncatedAndTheResultIsAReal) {
  donne_id(3, 40);
  ASSERT_EQ(appelle(BOX_SELECT, 3, -1).valeur, 3);
  resultat r = appelle(BOX_SEL_WRITE, bits_reel(10.7f), bits_reel(-3.9f), TYPE_REEL);
  EXPECT_EQ(reel(r.valeur), 10.0f);
  EXPECT_EQ(mot(3, fb::items_10), -3);
  r = appelle(BOX_SEL_READ, bits_reel(10.2f), 0, TYPE_REEL);
  EXPECT_EQ(reel(r.valeur), -3.0f);
}

TEST_F(FonctionsBoites, SelectNamesASlotOrAnIdNeverBoth) {
  donne_id(4, 0);
  donne_id(7, 77);
  donne_id(8, -5);
  struct cas {
    int32_t a, b, attendu;
  };
  for (cas c : {cas{4, -1, 4}, cas{7, -1, 7}, cas{5, -1, -1}, cas{8, -1, -1}, cas{12, -1, -1}, cas{-1, 77, 7},
                cas{-1, 78, -1}, cas{4, 77, -1}}) {
    run().boite_choisie = 2;
    EXPECT_EQ(appelle(BOX_SELECT, c.a, c.b).valeur, c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(run().boite_choisie, c.attendu >= 0 ? c.attendu : 2) << c.a << " " << c.b;
  }
}

TEST_F(FonctionsBoites, CloseAsksTheBoxProgramToEndAndFreesTheSlot) {
  const int slot = demarre_boite(77);
  const int pid = processus_boite(slot);
  EXPECT_EQ(appelle(BOX_CLOSE, 3, 77).valeur, -2);
  EXPECT_TRUE(platform::program_running(pid));
  EXPECT_EQ(appelle(BOX_CLOSE, -1, 77).valeur, -1);
  // Close waits for the program; on a loaded machine it may take longer still.
  EXPECT_TRUE(attend_programme([&] { return !platform::program_running(pid); })) << "the box program did not end";
  EXPECT_EQ(mot(slot, fb::id), -1);
  EXPECT_EQ(mot(slot, fb::item_1), 0);
  EXPECT_EQ(mot(slot, fb::fenetre), 0);
  EXPECT_EQ(mot(slot, fb::item_2), -1);  // the box program closed its side
  // The slot is free again for the next box.
  EXPECT_EQ(demarre_boite(78), slot);
}

TEST_F(FonctionsBoites, CloseResultsBySlotOrId) {
  donne_id(2, 30);
  struct cas {
    int32_t a, b, attendu, libere;
  };
  for (cas c : {cas{5, -1, 5, -1}, cas{12, -1, 12, -1}, cas{-1, 31, 31, -1}, cas{-1, -7, -7, -1},
                cas{2, 30, -2, -1}, cas{2, -1, -1, 2}}) {
    EXPECT_EQ(appelle(BOX_CLOSE, c.a, c.b).valeur, c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(mot(2, fb::id), c.libere == 2 ? -1 : 30);
  }
}

// The window word is written by whatever program attached to the slot: a
// process this program did not start for it is never signalled.
TEST_F(FonctionsBoites, CloseNeverSignalsAProcessItDidNotStart) {
  int32_t type = TYPE_ENTIER;
  donne_id(9, 55);
  put_i32(fb::fiche(zone, 9) + fb::fenetre, ::getpid());
  EXPECT_TRUE(appelle_fonction(BOX_CLOSE, -1, 55, &type));
  EXPECT_EQ(accu_calcul, -1);
  EXPECT_EQ(mot(9, fb::fenetre), 0);
  EXPECT_EQ(mot(9, fb::id), -1);
}

TEST_F(FonctionsBoites, AProgramThatCannotStartKeepsItsSlot) {
  resultat r = appelle(BOX_INIT, 9, 77);
  EXPECT_EQ(r.valeur, -2);
  EXPECT_EQ(r.erreur, ERREUR_BOITE);
  EXPECT_EQ(mot(0, fb::id), 77);
  EXPECT_EQ(processus_boite(0), 0);
  EXPECT_EQ(appelle(BOX_INIT, 9, 77).valeur, 12);
}

// Stop's last pass runs the programs once more; when the session's end made the
// Stop, the project closes right after and the box would find no block: it is
// not started, as one that cannot start.
TEST_F(FonctionsBoites, NoBoxProgramStartsWhileTheSessionEnds) {
  projet().session_finissante = true;
  const resultat r = appelle(BOX_INIT, 2, 77);
  projet().session_finissante = false;
  EXPECT_EQ(r.valeur, -2);
  EXPECT_EQ(r.erreur, ERREUR_BOITE);
  EXPECT_EQ(processus_boite(0), 0) << "no box program started";
  EXPECT_EQ(mot(0, fb::id), 77);
}

TEST_F(FonctionsBoites, NoFreeSlot) {
  for (int n = 0; n < fb::nombre; ++n) donne_id(n, 100 + n);
  resultat r = appelle(BOX_INIT, 2, 77);
  EXPECT_EQ(r.valeur, -1);
  EXPECT_EQ(r.erreur, ERREUR_BOITE);
  EXPECT_EQ(appelle(BOX_INIT, 2, 111).valeur, 11 + 12);
}

TEST_F(FonctionsBoites, IntegerOnlyBuiltInsRefuseOtherTypes) {
  donne_id(0, 40);
  struct cas {
    int code;
    int32_t attendu;
  };
  for (cas c : {cas{BOX_INIT, -1}, cas{BOX_SELECT, -1}, cas{BOX_CLOSE, -2}}) {
    for (int32_t type : {TYPE_REEL, TYPE_BOOLEEN}) {
      resultat r = appelle(c.code, 0, -1, type);
      EXPECT_EQ(r.valeur, c.attendu) << c.code;
      EXPECT_EQ(r.erreur, ERREUR_TYPE_VARIABLE) << c.code;
    }
  }
  EXPECT_EQ(mot(0, fb::id), 40);
  EXPECT_EQ(run().boite_choisie, -1);
  EXPECT_EQ(mot(1, fb::id), -1);  // BoxInit took no slot
}

// The box program is looked for with the project first, then beside the simulator.
TEST_F(FonctionsBoites, BoxProgramOfTheProjectFolderComesFirst) {
  const std::filesystem::path simulateur = dossier / "simulateur", lecon = dossier / "lecon";
  std::filesystem::create_directories(simulateur);
  std::filesystem::create_directories(lecon);
  programme().dossier = simulateur.string();
  projet().dossier = lecon.string();
  // Beside the simulator: programs 2 and 3 that only leave a mark.
  for (const char* nom : {"Dor32Box2", "Dor32Box3"}) {
    const std::filesystem::path p = simulateur / nom;
    std::FILE* f = std::fopen(p.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "#!/bin/sh\ntouch \"%s.marque\"\n", p.c_str());
    std::fclose(f);
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
  }
  std::filesystem::create_symlink(DOR32BOX_PROGRAMME_ESSAI, lecon / "Dor32Box2");

  const int slot = demarre_boite(77);  // the project's program attaches to its slot
  EXPECT_EQ(slot, 0);
  resultat r = appelle(BOX_INIT, 3, 78);
  EXPECT_EQ(r.valeur, 1) << "program 3 exists only beside the simulator";
  EXPECT_TRUE(attend_programme([&] { return std::filesystem::exists(simulateur / "Dor32Box3.marque"); }))
      << "program 3 did not leave its mark";
  EXPECT_FALSE(std::filesystem::exists(simulateur / "Dor32Box2.marque"));
  EXPECT_EQ(appelle(BOX_INIT, 4, 79).valeur, -2) << "in neither folder";
}

// Opening a project that creates the boxes block starts with no box chosen; one
// that finds the block (another instance's) keeps the choice.
TEST(BoitesCreees, OpeningThatCreatesTheBoxesBlockForgetsTheChosenBox) {
  run_installe();
  prefixe_noms isole("boitescreees");
  run().boite_choisie = 4;
  ouvre_blocs_partages();
  ASSERT_NE(zone_boites(), nullptr);
  EXPECT_EQ(run().boite_choisie, -1);
  run().boite_choisie = 4;
  ouvre_blocs_partages();
  EXPECT_EQ(run().boite_choisie, 4);
  run().boite_choisie = -1;
}

}  // namespace
