// A running page with a VIDEO and a SOUND object, as the program runs it: the
// viewer Dor32Video is started and obeys the application's play bit, and the
// sound is handed to the sound service the program installs.
#include "synoptic/fenetres/liaisons_medias.h"

#include <unistd.h>

#include <QApplication>
#include <cstdlib>

#include "platform/bytes.h"
#include "platform/gui_post.h"
#include "platform/sound.h"
#include "runtime/run/file_commandes.h"
#include "shared/fiche_video.h"
#include "shared/mots_partages.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/instances/session_instance.h"
#include "shell/menus/commandes.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/animation/echange_video.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "tests/releve_partage.h"
#include "tests/runtime/run/variables_vues.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/video/projet_medias_essai.h"

namespace {

namespace fv = fiche_video;

using namespace projet_medias;

// What the program asked the sound service to play (the run thread asks).
struct son_enregistre : platform::SoundService {
  releve_partage<std::string> joues;
  void play(const std::string& fichier) override { joues.ajoute(fichier); }
};

class MediasEnRun : public FenetreTest {
 protected:
  std::vector<std::string> arguments() override {
    EXPECT_TRUE(projet_medias::ecrit(dossier, "MEDIAS.SIM", 10));  // monitor 1, at the object's corner
    std::filesystem::create_symlink(DOR32VIDEO, dossier / "Dor32Video");
    return {(dossier / "MEDIAS.SIM").string()};
  }
  void SetUp() override {
    ::setenv("DOR32_MEDIA_NULL", "1", 1);
    FenetreTest::SetUp();
    donne_verrou_dessin();
  }
  void TearDown() override {
    if (projet().etat == etat_run::en_marche) fenetre_principale->EvCommand(CM_STOP);
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    desinstalle_table("liaisons_run");
    platform::install_sound_service(nullptr);
    // Work posted by later tests waits for run_posted() again, as those tests expect.
    platform::set_gui_poster(nullptr);
  }

  // STATE as the run thread hands it over.
  int32_t etat() const { return variables.courante(ENTIER, ENTIER_ETAT); }
  static void poste(int type, int indice, uint8_t masque, int32_t v) {
    const operande o = variable(type, indice, masque);
    ASSERT_EQ(commande_poste(498, &o, v), 1);
  }
  template <class F>
  bool attend_longtemps(F condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
  }
  variables_vues variables;
};

TEST_F(MediasEnRun, TheProgramInstallsTheSoundServiceThatSoundObjectsPlayThrough) {
  platform::install_sound_service(nullptr);
  enregistre_page_ima();
  EXPECT_NE(platform::sound_service(), nullptr) << "the real service, on libmpv";
}

TEST_F(MediasEnRun, AVideoObjectStartsItsViewerThatFollowsThePlayBitAndASoundPlaysWhenItsVariableRises) {
  enregistre_page_ima();
  variables.suit();
  auto son = std::make_shared<son_enregistre>();
  platform::install_sound_service(son);
  fenetre_principale->show();
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "MEDIAS.SIM");
  fenetre_principale->affiche_vue(301);
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  uint8_t* fiche = fv::fiche(zone_videos(), RECORD);

  // Reload and play: the viewer is started on the record and plays. The run
  // thread wrote the record before STATE showed the viewer alive: it is read after.
  poste(ENTIER, ENTIER_ETAT, T_INT, fv::recharge | fv::lecture);
  ASSERT_TRUE(attend_longtemps([this] { return (etat() & (fv::en_vie | fv::en_lecture)) == (fv::en_vie | fv::en_lecture); }))
      << "STATE " << std::hex << etat();
  EXPECT_EQ(platform::get_i32(fiche + fv::proprietaire), slot_instance());
  EXPECT_EQ(platform::get_text16(fiche + fv::fichier, fv::unites_fichier), u"clip.y4m");
  const QPoint vues = fenetre_principale->rect_vues_ecran().topLeft();
  EXPECT_EQ(platform::get_i32(fiche + fv::x), vues.x() + 20) << "placed from the view area";
  EXPECT_EQ(platform::get_i32(fiche + fv::y), vues.y() + 220);

  // Play cleared: the viewer stops and STATE shows it.
  poste(ENTIER, ENTIER_ETAT, T_INT, etat() & ~(int32_t{fv::lecture} | int32_t{fv::en_lecture}));
  EXPECT_TRUE(attend_longtemps([this] { return (etat() & (fv::en_vie | fv::en_lecture)) == fv::en_vie; }))
      << "STATE " << std::hex << etat();

  poste(BIT, BIT_SON, T_BOOL, 1);
  ASSERT_TRUE(attend_longtemps([&] { return !son->joues.est_vide(); }));
  EXPECT_EQ(son->joues.lignes().front(), (dossier / "bip.wav").string());

  // Stop releases the record and the viewer ends.
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(platform::get_i32(fiche + fv::proprietaire), -1);
  EXPECT_TRUE(attend_longtemps([&] { return mot_partage(fiche + fv::etat).load() == fv::fermee; }));
}

}  // namespace

namespace {

// The tracker of the view area is put on the main window once, and the video
// viewers' placement follows the window from then on.
TEST_F(MediasEnRun, TheViewAreaTrackerFollowsTheMainWindow) {
  suit_zone_vues(fenetre_principale);
  suit_zone_vues(fenetre_principale);
  int suivis = 0;
  for (QObject* enfant : fenetre_principale->children()) suivis += enfant->objectName() == "suivi_vues" ? 1 : 0;
  EXPECT_EQ(suivis, 1);
  origine_vues(-1, -1);
  fenetre_principale->resize(fenetre_principale->width() - 10, fenetre_principale->height());
  QCoreApplication::processEvents();
  int32_t x = 0, y = 0;
  origine_vues_notee(x, y);
  const QPoint attendu = fenetre_principale->rect_vues_ecran().topLeft();
  EXPECT_EQ(x, attendu.x());
  EXPECT_EQ(y, attendu.y());
}

}  // namespace
