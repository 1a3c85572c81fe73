/*
 * Unit tests for `visionneuse`, the viewer's logic, driven by a fake player (`lecteur_essai`) and
 * a fake window (`fenetre_essai`) that only records what it is told. The record lives in an
 * in-memory zone rather than a shared block. Each test fills record 3 as the simulator would and
 * starts the viewer with `demarre`. It then runs the command loop one `tic` at a time. Commands
 * are set with the pending bit, the way the simulator does it, and the test reads back state bits,
 * times and the rectangle the viewer wrote. The owner tests give the viewer the registry of a live
 * `proprietaire_essai` process, then end that process.
 */
#include "video/visionneuse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/bytes.h"
#include "platform/process.h"
#include "platform/text_codec.h"
#include "shared/fiche_video.h"
#include "shared/initialisation_blocs.h"
#include "shared/zone_echange.h"
#include "tests/shared/proprietaire_essai.h"
#include "tests/video/lecteur_essai.h"
#include "tests/nom_temporaire.h"

namespace {

namespace fv = fiche_video;
using platform::get_i32;
using platform::put_i32;

// The window as the viewer left it.
struct fenetre_essai : fenetre_visionneuse {
  std::string texte;
  bool redimensionnable = false, barre_suivi = false, minuterie_active = false, affichage = false;
  // Counts closes, so a test can check that a second tick or `fermeture` does not close again.
  int fermetures = 0;
  // Set by `place` and returned by `rectangle`. A test can assign it directly to stand for the
  // user moving the window, as the report test does.
  rect_video r;
  // -1 means the viewer never set the track bar.
  int32_t maximum = -1, valeur = -1;

  void legende(const std::string& t) override { texte = t; }
  // Records that the frame was made resizable, and whether it got a track bar.
  void cadre_redimensionnable(bool barre) override {
    redimensionnable = true;
    barre_suivi = barre;
  }
  void place(const rect_video& p) override { r = p; }
  rect_video rectangle() const override { return r; }
  void barre_maximum(int32_t d) override { maximum = d; }
  void barre_valeur(int32_t d) override { valeur = d; }
  void minuterie(bool a) override { minuterie_active = a; }
  void montre_affichage() override { affichage = true; }
  void ferme() override { ++fermetures; }
};

class Visionneuse : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = chemin_temporaire("visionneuse_essai");
    std::filesystem::create_directories(dossier);
    // The file on disk is "Clip.AVI" while the record asks for "clip.avi". The first test checks
    // that the viewer still finds it.
    std::ofstream(dossier / "Clip.AVI") << "x";
    remplit_fiche();
  }
  // The record as the simulator fills it for a reload.
  void remplit_fiche() {
    // The whole zone is initialised again, so a loop that calls this per case starts each case
    // from a fresh record.
    initialise_zone_videos(zone.data());
    // Record 3; that number appears in captions as "[3]".
    f = fv::fiche(zone.data(), 3);
    platform::put_text16(f + fv::dossier, fv::unites_dossier, platform::utf8_to_utf16(dossier.string()));
    platform::put_text16(f + fv::fichier, fv::unites_fichier, u"clip.avi");
    // With no registry to follow, owner 0 keeps the viewer running. The close test shows that -1
    // releases the record.
    put_i32(f + fv::proprietaire, 0);
  }
  void TearDown() override { std::filesystem::remove_all(dossier); }

  uint32_t mot(fv::offset o) const { return platform::get_u32(f + o); }
  void commande(uint32_t c) {
    // The command word goes in first, then the pending bit is ORed into the state, in the
    // simulator's order. Unlike the process test's helper, this one does not wait for the previous
    // commands to be taken.
    put_i32(f + fv::commandes, static_cast<int32_t>(c));
    put_i32(f + fv::etat, static_cast<int32_t>(mot(fv::etat) | fv::commandes_en_attente));
  }
  bool demarre(std::vector<std::string> args = {"IDV3"}, bool bloc_existait = true) {
    // The record is passed only when the first argument starts with "IDV"; otherwise the viewer
    // starts stand-alone. `bloc_existait` false says the viewer created the block itself.
    return v.demarre(analyse_arguments(args), args.front().starts_with("IDV") ? f : nullptr, bloc_existait);
  }

  std::vector<uint8_t> zone = std::vector<uint8_t>(fv::taille_zone);
  uint8_t* f = nullptr;
  std::filesystem::path dossier;
  // The primary monitor's work area is 1920 x 1040; a second monitor stands to its right.
  ecrans_video ecrans = table_ecrans_video({{0, 0, 1920, 1040, true}, {1920, 0, 1280, 1024, false}});
  lecteur_essai lecteur;
  fenetre_essai fenetre;
  // Declared last, because members are built in declaration order: the player, window and monitor
  // table already exist when the viewer takes them.
  visionneuse v{lecteur, fenetre, ecrans};
};

TEST_F(Visionneuse, AttachedItStartsStoppedAtTheRecordsTimeWhereTheRecordSays) {
  put_i32(f + fv::moniteur, 1);
  put_i32(f + fv::mode_position, 4);
  put_i32(f + fv::echelle, 100);
  // A time of 25 tenths, expected back as a stopped position of 25 * `unites_par_dixieme`.
  put_i32(f + fv::temps, 25);
  ASSERT_TRUE(demarre());
  EXPECT_EQ(lecteur.fichier, (dossier / "Clip.AVI").string()) << "found whatever the case of its name";
  EXPECT_FALSE(lecteur.joue);
  EXPECT_EQ(lecteur.pos, 25 * unites_par_dixieme);
  // Mode 4 on monitor 1 with the fake player's 640 x 360 video: x is 1920-640 = 1280 and y is
  // 1040-360 = 680. The rectangle is then written back into the record.
  EXPECT_EQ(fenetre.r, (rect_video{1280, 680, 640, 360})) << "bottom-right of the work area";
  EXPECT_EQ(get_i32(f + fv::x), 1280);
  EXPECT_EQ(get_i32(f + fv::y), 680);
  EXPECT_EQ(get_i32(f + fv::largeur), 640);
  EXPECT_EQ(get_i32(f + fv::hauteur), 360);
  EXPECT_EQ(fenetre.maximum, 100) << "the track bar spans the 10 s";
  EXPECT_TRUE(fenetre.minuterie_active);
  EXPECT_TRUE(fenetre.affichage);
  EXPECT_FALSE(fenetre.redimensionnable);
  EXPECT_EQ(fenetre.texte, "clip.avi[3] 100% M=1/2 P=4 V12.5");
}

TEST_F(Visionneuse, TheRecordsMonitorPicksTheFrameAndIsKeptToTheMonitorsThereAre) {
  put_i32(f + fv::moniteur, 21);
  ASSERT_TRUE(demarre());
  // With monitor 21 the frame becomes resizable with a track bar, and the setting reads as monitor
  // 1. With monitor 1, in the first test, the frame is not resizable.
  EXPECT_TRUE(fenetre.redimensionnable);
  EXPECT_TRUE(fenetre.barre_suivi);
  EXPECT_EQ(v.reglage().moniteur, 1);

  // Monitor 3 on two monitors: monitor 2, for the offsets as for the placement.
  put_i32(f + fv::moniteur, 3);
  put_i32(f + fv::mode_position, 0);
  put_i32(f + fv::x, 1300);
  put_i32(f + fv::y, 1030);
  commande(fv::replace);
  v.tic();
  EXPECT_EQ(v.reglage().moniteur, 2);
  // Mode-0 offsets are clamped against monitor 2's 1280 x 1024: 1300 comes back as 20 and 1030 as
  // 6. The window lands at 1920+20, and the record's x and y are rewritten with the clamped
  // values.
  EXPECT_EQ(fenetre.r, (rect_video{1920 + 20, 6, 640, 360}));
  EXPECT_EQ(get_i32(f + fv::x), 20);
  EXPECT_EQ(get_i32(f + fv::y), 6);
}

TEST_F(Visionneuse, InModeZeroTheRecordsOffsetIsKeptWithinTheMonitor) {
  put_i32(f + fv::mode_position, 0);
  put_i32(f + fv::x, 2000);
  ASSERT_TRUE(demarre());
  // 2000 on the 1920-wide primary monitor comes back as 80, both in the setting and in the window.
  EXPECT_EQ(v.reglage().x, 80);
  EXPECT_EQ(fenetre.r.x, 80);
}

TEST_F(Visionneuse, ASeekToThreeThousandTenthsIsThreeHundredSecondsAndAReportThereGivesThemBack) {
  // A 600-second clip, so a seek to 300 s falls inside it.
  lecteur.duree_fichier = 600 * platform::media_units_per_second;
  ASSERT_TRUE(demarre());
  put_i32(f + fv::temps, 3000);
  commande(fv::cherche);
  v.tic();
  EXPECT_EQ(lecteur.pos, 300 * platform::media_units_per_second);
  // The seek is a one-shot: handling it leaves the command word empty.
  EXPECT_EQ(mot(fv::commandes), 0u);

  put_i32(f + fv::temps, 0);
  fenetre.r = {11, 22, 333, 444};
  commande(fv::rapporte_position);
  v.tic();
  EXPECT_EQ(get_i32(f + fv::temps), 3000);
  EXPECT_EQ(get_i32(f + fv::x), 11);
  EXPECT_EQ(get_i32(f + fv::y), 22);
  EXPECT_EQ(get_i32(f + fv::largeur), 333);
  EXPECT_EQ(get_i32(f + fv::hauteur), 444);
  // The report clears the pending bit and leaves only alive and position-reported. The test's
  // state word was alive plus pending before this tick.
  EXPECT_EQ(mot(fv::etat), uint32_t{fv::en_vie | fv::position_rapportee});
  v.tic();
  EXPECT_EQ(mot(fv::etat), uint32_t{fv::en_vie | fv::position_rapportee}) << "kept until the simulator takes it";
}

TEST_F(Visionneuse, CommandsAreReadOnlyWhenPendingAndOnlyTheHandledOneShotsAreCleared) {
  ASSERT_TRUE(demarre());
  put_i32(f + fv::commandes, fv::lecture | fv::rembobine);
  v.tic();
  // The command word was written without the pending bit, so the tick ignores it.
  EXPECT_FALSE(lecteur.joue) << "nothing pending";
  EXPECT_EQ(mot(fv::etat), uint32_t{fv::en_vie});

  lecteur.pos = 40;
  commande(fv::lecture | fv::boucle | fv::rembobine);
  v.tic();
  EXPECT_TRUE(lecteur.joue);
  // Rewind is a one-shot and takes the position from 40 to 0. Play and loop are levels and stay
  // set.
  EXPECT_EQ(lecteur.pos, 0);
  EXPECT_EQ(mot(fv::commandes), uint32_t{fv::lecture | fv::boucle}) << "the levels stay";
  EXPECT_EQ(mot(fv::etat), uint32_t{fv::en_vie | fv::en_lecture}) << "0x800 cleared, playing shown";

  // A reload that the simulator sets while the viewer works on a seek stays,
  // and so does the commands-pending bit.
  lecteur.pendant_recherche = [&] { platform::put_u32(f + fv::commandes, mot(fv::commandes) | fv::recharge); };
  commande(fv::lecture | fv::cherche);
  v.tic();
  EXPECT_EQ(mot(fv::commandes), uint32_t{fv::lecture | fv::recharge});
  EXPECT_TRUE(mot(fv::etat) & fv::commandes_en_attente);
  lecteur.pendant_recherche = nullptr;
  v.tic();
  EXPECT_EQ(mot(fv::commandes), uint32_t{fv::lecture}) << "handled at the next tick";
  EXPECT_FALSE(mot(fv::etat) & fv::commandes_en_attente);

  commande(0);
  v.tic();
  // A pending empty command word stops playback, because play is a level.
  EXPECT_FALSE(lecteur.joue) << "play cleared: stop";
  EXPECT_EQ(mot(fv::etat), uint32_t{fv::en_vie});
}

TEST_F(Visionneuse, AReloadTakesTheRecordAnewAndPositionsOnceTheFileIsLoaded) {
  ASSERT_TRUE(demarre());
  std::ofstream(dossier / "autre.avi") << "y";
  platform::put_text16(f + fv::fichier, fv::unites_fichier, u"autre.avi");
  put_i32(f + fv::moniteur, 2);
  put_i32(f + fv::mode_position, 5);
  put_i32(f + fv::echelle, 50);
  put_i32(f + fv::temps, 30);
  // The fake player does not finish loading until `fin_chargement` is called.
  lecteur.charge_aussitot = false;
  lecteur.taille_fichier = {800, 600};
  commande(fv::recharge | fv::lecture);
  v.tic();
  EXPECT_EQ(lecteur.fichier, (dossier / "autre.avi").string());
  EXPECT_EQ(lecteur.pos, 0) << "no seek before the file is there";
  lecteur.fin_chargement();
  // The stored time of 30 tenths is applied only once loading ends.
  EXPECT_EQ(lecteur.pos, 30 * unites_par_dixieme);
  EXPECT_TRUE(lecteur.joue);
  // An 800 x 600 video at 50% is 400 x 300. Centred on monitor 2: x is 1920 + (1280-400)/2 = 2360
  // and y is (1024-300)/2 = 362.
  EXPECT_EQ(fenetre.r, (rect_video{1920 + 440, 362, 400, 300})) << "centred on monitor 2 at half size";
  EXPECT_EQ(fenetre.texte, "autre.avi[3] 50% M=2/2 P=5 V12.5");
}

TEST_F(Visionneuse, AtTheEndItSaysSoAndLoopsBackWhenAsked) {
  ASSERT_TRUE(demarre());
  commande(fv::lecture);
  v.tic();
  lecteur.pos = lecteur.duree_fichier;
  v.tic();
  EXPECT_TRUE(mot(fv::etat) & fv::a_la_fin);
  EXPECT_EQ(lecteur.pos, lecteur.duree_fichier) << "no loop asked";

  put_i32(f + fv::temps, 77);
  // One tenth before the end, with loop set, the tick sends both the position and the record's
  // time (set to 77 just before) back to 0.
  lecteur.pos = lecteur.duree_fichier - unites_par_dixieme;
  commande(fv::lecture | fv::boucle);
  v.tic();
  EXPECT_EQ(lecteur.pos, 0);
  EXPECT_EQ(get_i32(f + fv::temps), 0);
}

TEST_F(Visionneuse, ItClosesOnTheCloseCommandOrWhenItsRecordIsReleased) {
  for (bool par_commande : {true, false}) {
    SCOPED_TRACE(par_commande ? "close command" : "owner -1");
    // A new player, window and viewer for each case, since each case closes its viewer.
    lecteur_essai l;
    fenetre_essai w;
    visionneuse vv(l, w, ecrans);
    put_i32(f + fv::proprietaire, 0);
    platform::put_text16(f + fv::fichier, fv::unites_fichier, u"clip.avi");
    ASSERT_TRUE(vv.demarre(analyse_arguments({"IDV3"}), f, true));
    if (par_commande) commande(fv::lecture | fv::ferme);
    else put_i32(f + fv::proprietaire, -1);
    vv.tic();
    EXPECT_EQ(w.fermetures, 1);
    // Either way of closing leaves the same record: state closed, commands and width zero, file
    // name empty.
    EXPECT_EQ(mot(fv::etat), uint32_t{fv::fermee});
    EXPECT_EQ(mot(fv::commandes), 0u);
    EXPECT_EQ(get_i32(f + fv::largeur), 0);
    EXPECT_EQ(platform::get_text16(f + fv::fichier, fv::unites_fichier), u"");
    vv.tic();
    vv.fermeture();
    EXPECT_EQ(w.fermetures, 1) << "closed once";
  }
}

TEST_F(Visionneuse, ItClosesAsReleasedWhenItsOwnerProcessIsGone) {
  proprietaire_essai simulateur;
  ASSERT_GT(simulateur.pid, 0);
  put_i32(f + fv::proprietaire, proprietaire_essai::instance);
  // The registry bytes from the owner process let each tick check whether the simulator named for
  // this record's instance still runs.
  v.suit_proprietaire(simulateur.registre.data());
  ASSERT_TRUE(demarre());
  v.tic();
  v.tic();
  EXPECT_EQ(fenetre.fermetures, 0);
  EXPECT_TRUE(mot(fv::etat) & fv::en_vie);
  simulateur.termine();
  v.tic();
  EXPECT_EQ(fenetre.fermetures, 1);
  EXPECT_EQ(mot(fv::etat), uint32_t{fv::fermee});
  EXPECT_EQ(platform::get_text16(f + fv::fichier, fv::unites_fichier), u"");
  // The viewer closes as if released, but leaves the owner field unchanged.
  EXPECT_EQ(get_i32(f + fv::proprietaire), proprietaire_essai::instance) << "the owner field is the simulator's";
}

// A simulator killed without releasing the record, then the next simulator in
// the same instance slot, or another instance, takes the record for a viewer of
// its own before this one looks: this one lets go, by the clock or closed by the
// user, and neither plays the new video nor writes into the record.
TEST_F(Visionneuse, ItLetsGoOfARecordThatAnotherSimulatorTookWithoutTouchingIt) {
  for (int instance : {proprietaire_essai::instance, 2}) {
    for (bool par_horloge : {true, false}) {
      const bool meme_slot = instance == proprietaire_essai::instance;
      SCOPED_TRACE(std::string(meme_slot ? "the same instance slot" : "another instance") +
                   (par_horloge ? ", by the clock" : ", closed by the user"));
      proprietaire_essai simulateur;
      ASSERT_GT(simulateur.pid, 0);
      lecteur_essai l;
      fenetre_essai w;
      visionneuse vv(l, w, ecrans);
      remplit_fiche();
      put_i32(f + fv::proprietaire, proprietaire_essai::instance);
      vv.suit_proprietaire(simulateur.registre.data());
      ASSERT_TRUE(vv.demarre(analyse_arguments({"IDV3"}), f, true));
      vv.tic();
      ASSERT_EQ(w.fermetures, 0);

      simulateur.termine();
      // The registry now names the test's own, live process for this instance, so the record looks
      // owned by a running simulator.
      zone_echange::processus(simulateur.registre.data(), instance, platform::current_process_id());
      put_i32(f + fv::proprietaire, instance);
      platform::put_text16(f + fv::fichier, fv::unites_fichier, u"autre.avi");
      commande(fv::recharge | fv::lecture);
      // A copy of the record, to check byte for byte that the old viewer writes nothing after the
      // takeover.
      const std::vector<uint8_t> reprise(f, f + fv::taille);
      if (par_horloge) vv.tic();
      vv.fermeture();
      // By the clock, the tick closes the window once. Closed by the user, `fermeture` lets go
      // without a further close call. In both cases the timer is stopped.
      EXPECT_EQ(w.fermetures, par_horloge ? 1 : 0);
      EXPECT_FALSE(w.minuterie_active);
      EXPECT_EQ(l.fichier, (dossier / "Clip.AVI").string()) << "the new video is the new viewer's";
      EXPECT_FALSE(l.joue);
      EXPECT_EQ(std::vector<uint8_t>(f, f + fv::taille), reprise) << "the record as its new owner wrote it";
    }
  }
}

TEST_F(Visionneuse, StandAloneItPlaysInItsOwnSizeAndTheTrackBarTogglesPlaying) {
  // Stand-alone arguments: the file path as given, "%50" for the scale and "P5" for the mode.
  ASSERT_TRUE(demarre({"film.avi", "%50", "P5"}));
  EXPECT_TRUE(fenetre.redimensionnable);
  EXPECT_TRUE(fenetre.barre_suivi);
  EXPECT_EQ(lecteur.fichier, "film.avi");
  EXPECT_TRUE(lecteur.joue);
  EXPECT_EQ(v.commandes(), uint32_t{fv::lecture | fv::boucle});
  EXPECT_FALSE(fenetre.minuterie_active) << "no command loop stand-alone";
  // Position of a 320 x 180 window centred on the 1920 x 1040 area: (1920-320)/2 = 800 and
  // (1040-180)/2 = 430. The size stays the video's own 640 x 360.
  EXPECT_EQ(fenetre.r, (rect_video{800, 430, 640, 360})) << "placed at half size, shown in its own size";
  EXPECT_EQ(fenetre.texte, "film.avi[-1] 50% M=1/2 P=5 V12.5");

  v.barre_cliquee();
  EXPECT_TRUE(lecteur.joue) << "the first click leaves it playing";
  v.barre_cliquee();
  EXPECT_FALSE(lecteur.joue);
  v.barre_deplacee(42);
  // A track-bar drag to 42 seeks to 42 tenths.
  EXPECT_EQ(lecteur.pos, 42 * unites_par_dixieme);
}

TEST_F(Visionneuse, ARecordOfABlockTheViewerMadeItselfHasNothingToPlay) {
  // A block the viewer created has no file in its record: nothing loads, but the command timer
  // still runs.
  ASSERT_TRUE(demarre({"IDV3"}, false));
  EXPECT_EQ(lecteur.fichier, "");
  EXPECT_TRUE(fenetre.minuterie_active);
  // An "ID3" command line is refused: `demarre` returns false.
  EXPECT_FALSE(demarre({"ID3"}));
}

}  // namespace
