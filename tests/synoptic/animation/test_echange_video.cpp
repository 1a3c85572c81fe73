/*
 * Tests echange_video, which on each call exchanges commands and status between a VIDEO object and
 * one record of the shared video zone served by a viewer process. The object names record 3
 * through a decimal constant in its first variable. Variables 2..5 link to integers that carry
 * STATE, placement, ratio and time. Process start-up is replaced by a hook that records each
 * launch and returns pid. In STATE, 0x01 asks for reload, 0x02 for play and 0x10 for seek. The
 * call writes the commands into the record, starts a viewer for an unowned record, consumes the
 * one-shot requests and copies reports back.
 */
#include "synoptic/animation/echange_video.h"

#include "platform/bytes.h"
#include "platform/process.h"
#include "platform/text_codec.h"
#include "resources/edition.h"
#include "shared/fiche_video.h"
#include "shared/initialisation_blocs.h"
#include "tests/shell/journal_capture.h"
#include "tests/synoptic/animation/objet_essai.h"

namespace {

namespace fv = fiche_video;
using platform::get_i32;
using platform::get_u32;
using platform::put_i32;

// One launch seen by the hook: program, arguments, working folder and environment.
struct demarrage {
  std::string programme;
  std::vector<std::string> arguments;
  std::string dossier;
  std::vector<std::string> environnement;
};

// A VIDEO object at (40, 30) on record 3: STATE integer 21, SCREEN*10+POS 22,
// RATIO 23, TIME 24; its file "clip.avi".
class EchangeVideo : public ObjetEssai {
 protected:
  void SetUp() override {
    ObjetEssai::SetUp();
    initialise_zone_videos(zone.data());
    video = objet(1510, 40, 30, 140, 90);
    video.variable(0).type(K_CONST_DEC);
    video.variable(0).valeur(3);
    video.libelle(u"clip.avi");
    entier(video, 2, 0);
    entier(video, 3, 10);
    entier(video, 4, 100);
    entier(video, 5, 0);
    // The link carries the zone, the instance number written as the record's owner, the two
    // folders, and the view origin that is added to the object's corner.
    l.zone = zone.data();
    l.instance = 1;
    l.dossier_projet = "/projets/usine";
    l.dossier_programme = "/opt/dor32";
    l.gauche_vues = 200;
    l.haut_vues = 100;
    // Stands in for starting the viewer. It records the request and returns pid, where -1 means
    // the start failed.
    l.demarre = [this](const std::string& p, const std::vector<std::string>& a, const std::string& d,
                       const std::vector<std::string>& e) {
      demarrages.push_back({p, a, d, e});
      return pid;
    };
  }

  // Record 3 of the zone, as named by the object's first variable.
  uint8_t* fiche() { return fv::fiche(zone.data(), 3); }
  uint32_t statut() { return get_u32(fiche() + fv::etat); }
  uint32_t commandes() { return get_u32(fiche() + fv::commandes); }
  int32_t etat() { return courante(ENTIER, premier_entier + 1); }
  // Sets STATE, then runs one exchange.
  void demande(int32_t v) {
    fiche_projet(ENTIER, premier_entier + 1).courante(v);
    echange_video(l, video);
  }
  // The viewer took the commands and says how it is.
  void visionneuse_repond(uint32_t s) { put_i32(fiche() + fv::etat, static_cast<int32_t>(s)); }

  std::vector<uint8_t> zone = std::vector<uint8_t>(fv::taille_zone);
  objet_ima_dyn video;
  liaison_video l;
  std::vector<demarrage> demarrages;
  int pid = 4242;
};

TEST_F(EchangeVideo, AReloadAndPlayOnARecordWithoutOwnerStartsTheViewerThere) {
  entier(video, 3, 10);  // monitor 1, mode 0: placed at the object's corner
  entier(video, 4, 75);
  entier(video, 5, 120);
  // 0x03 asks for reload and play on a record with no owner. The viewer is started from the
  // program folder, and instance 1 becomes the owner.
  demande(0x03);
  ASSERT_EQ(demarrages.size(), 1u);
  EXPECT_EQ(demarrages[0].programme, "/opt/dor32/Dor32Video");
  EXPECT_EQ(demarrages[0].arguments.back(), "IDV3");
  EXPECT_EQ(demarrages[0].dossier, "/projets/usine");
  EXPECT_EQ(get_i32(fiche() + fv::proprietaire), 1);
  EXPECT_EQ(commandes(), 0x03u);
  // The commands stay pending until the viewer answers.
  EXPECT_EQ(statut(), uint32_t{fv::commandes_en_attente});
  EXPECT_EQ(etat(), 0x02) << "the reload is consumed, play stays";
  EXPECT_EQ(platform::get_text16(fiche() + fv::dossier, fv::unites_dossier), u"/projets/usine");
  EXPECT_EQ(platform::get_text16(fiche() + fv::fichier, fv::unites_fichier), u"clip.avi");
  // Placement 10 splits into monitor 1 (tens) and mode 0 (units). Mode 0 places the viewer at the
  // object's corner plus the view origin: 40 + 200 = 240 and 30 + 100 = 130.
  EXPECT_EQ(get_i32(fiche() + fv::moniteur), 1);
  EXPECT_EQ(get_i32(fiche() + fv::mode_position), 0);
  EXPECT_EQ(get_i32(fiche() + fv::x), 240);
  EXPECT_EQ(get_i32(fiche() + fv::y), 130);
  EXPECT_EQ(get_i32(fiche() + fv::echelle), 75);
  EXPECT_EQ(get_i32(fiche() + fv::temps), 120);

  // Another mode needs no corner; an owned record starts nothing more.
  visionneuse_repond(fv::en_vie);
  // 24 gives monitor 2 and mode 4, where x is written as 0. The record is now owned, so nothing is
  // started.
  entier(video, 3, 24);
  demande(0x01);
  EXPECT_EQ(demarrages.size(), 1u);
  EXPECT_EQ(get_i32(fiche() + fv::moniteur), 2);
  EXPECT_EQ(get_i32(fiche() + fv::mode_position), 4);
  EXPECT_EQ(get_i32(fiche() + fv::x), 0);
}

// The viewer's command line is the record alone, as it has always been; the
// language and the process of this program reach it through its environment.
TEST_F(EchangeVideo, TheViewerIsStartedWithTheRecordAloneAndThisProgramsLanguageAndProcessInItsEnvironment) {
  demande(0x03);
  ASSERT_EQ(demarrages.size(), 1u);
  // The command line holds only the record name, while the language and this process id travel as
  // environment entries.
  EXPECT_EQ(demarrages[0].arguments, std::vector<std::string>{"IDV3"});
  EXPECT_EQ(demarrages[0].environnement,
            (std::vector<std::string>{"DOR32_LANGUE=" + std::string(edition.langue),
                                      "DOR32_SIMULATEUR=" + std::to_string(platform::current_process_id())}));
}

TEST_F(EchangeVideo, WhileTheViewerHasNotTakenTheCommandsOnlyAReloadGoesThrough) {
  // The first commands are still pending, so the seek and its time 3000 are held, and STATE keeps
  // 0x10.
  demande(0x03);
  entier(video, 5, 3000);
  demande(0x02 | 0x10);
  EXPECT_EQ(commandes(), 0x03u) << "the seek waits";
  EXPECT_EQ(get_i32(fiche() + fv::temps), 0);
  EXPECT_EQ(etat(), 0x12) << "STATE keeps the request";

  // While commands are pending, a reload still goes through and rewrites the word to reload and
  // play.
  put_i32(fiche() + fv::commandes, 0x02);
  demande(0x02 | 0x10 | 0x01);
  EXPECT_EQ(commandes(), 0x03u) << "the reload is set at once";

  visionneuse_repond(fv::en_vie | fv::en_lecture);
  // Once the viewer has answered, the seek goes through: the commands become 0x12 and the time is
  // 3000. Seek is cleared from STATE, and the viewer's status bits are shown in it.
  demande(0x02 | 0x10);
  EXPECT_EQ(commandes(), 0x12u);
  EXPECT_EQ(get_i32(fiche() + fv::temps), 3000);
  EXPECT_EQ(etat(), 0x02 | fv::en_vie | fv::en_lecture) << "the seek is consumed, the status shown";
  EXPECT_EQ(statut(), uint32_t{fv::en_vie | fv::en_lecture | fv::commandes_en_attente});
}

TEST_F(EchangeVideo, ReportedTimeAndPlacementReachTheVariablesUnlessARequestOverridesThem) {
  demande(0x03);
  put_i32(fiche() + fv::temps, 3000);
  put_i32(fiche() + fv::moniteur, 2);
  put_i32(fiche() + fv::mode_position, 5);
  put_i32(fiche() + fv::echelle, 50);
  visionneuse_repond(fv::en_vie | fv::position_rapportee);
  // With a seek requested, the reported time 3000 is not copied. The reported placement 2, 5
  // becomes 25 and scale 50 reaches the ratio variable.
  demande(0x02 | 0x10);
  EXPECT_EQ(courante(ENTIER, premier_entier + 4), 0) << "a seek asked: the time is not taken";
  EXPECT_EQ(courante(ENTIER, premier_entier + 2), 25);
  EXPECT_EQ(courante(ENTIER, premier_entier + 3), 50);
  EXPECT_EQ(etat(), 0x02 | fv::en_vie | fv::place_rapportee);
  EXPECT_EQ(statut(), uint32_t{fv::en_vie | fv::temps_rapporte | fv::commandes_en_attente});

  put_i32(fiche() + fv::temps, 3000);  // the seek wrote 0 there; the viewer reports anew
  visionneuse_repond(fv::en_vie | fv::temps_rapporte);
  // Without a seek, the reported time reaches the time variable. temps_rapporte shows in STATE and
  // is cleared from the record's status.
  demande(0x02);
  EXPECT_EQ(courante(ENTIER, premier_entier + 4), 3000);
  EXPECT_EQ(etat(), 0x02 | fv::en_vie | fv::temps_rapporte);
  EXPECT_EQ(statut(), uint32_t{fv::en_vie | fv::commandes_en_attente});
}

TEST_F(EchangeVideo, AClosedViewerFreesTheRecordAndTheNextReloadStartsANewOne) {
  demande(0x03);
  // Once the viewer reports closed, the record is freed: the owner is -1 and the status 0, and
  // STATE shows fermee. The next reload starts a second viewer.
  visionneuse_repond(fv::fermee);
  demande(0x02);
  EXPECT_EQ(get_i32(fiche() + fv::proprietaire), -1);
  EXPECT_EQ(etat(), 0x02 | fv::fermee);
  EXPECT_EQ(statut(), 0u);
  demande(0x03);
  EXPECT_EQ(demarrages.size(), 2u);
  EXPECT_EQ(get_i32(fiche() + fv::proprietaire), 1);
}

TEST_F(EchangeVideo, AViewerThatCannotStartOrAFolderTooLongLeavesTheRecordFree) {
  capture_journal journal;
  // With pid -1 the start fails: the owner stays -1, nothing is pending, and one line is logged.
  pid = -1;
  demande(0x03);
  EXPECT_EQ(get_i32(fiche() + fv::proprietaire), -1);
  EXPECT_EQ(statut(), 0u) << "nothing pending: the next reload tries again";
  ASSERT_EQ(journal.lignes().size(), 1u);
  EXPECT_EQ(journal.lignes()[0].texte, "Cannot start /opt/dor32/Dor32Video");

  journal.vide();
  pid = 4242;
  demarrages.clear();
  // A 301-character project folder does not fit the record. Nothing is started, there is no owner,
  // and the folder written by the earlier call stays, with one error line.
  l.dossier_projet = "/" + std::string(300, 'd');
  demande(0x03);
  EXPECT_TRUE(demarrages.empty());
  EXPECT_EQ(get_i32(fiche() + fv::proprietaire), -1);
  EXPECT_EQ(platform::get_text16(fiche() + fv::dossier, fv::unites_dossier), u"/projets/usine")
      << "no cut folder written";
  ASSERT_EQ(journal.lignes().size(), 1u);
  EXPECT_EQ(journal.lignes()[0].couleur, ERREUR);
}

TEST_F(EchangeVideo, NothingIsExchangedOutsideTheRunOrForARecordNumberOutsideTheTen) {
  // While editing nothing is exchanged, and STATE keeps its request 0x03.
  projet().etat = etat_run::edition;
  demande(0x03);
  EXPECT_TRUE(demarrages.empty());
  EXPECT_EQ(etat(), 0x03);
  projet().etat = etat_run::en_marche;
  // Record 10 is outside records 0..9, and a null zone also blocks the exchange.
  video.variable(0).valeur(10);
  demande(0x03);
  EXPECT_TRUE(demarrages.empty());
  l.zone = nullptr;
  video.variable(0).valeur(3);
  demande(0x03);
  EXPECT_TRUE(demarrages.empty());
}

}  // namespace
