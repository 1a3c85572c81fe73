// A running page with a VIDEO and a SOUND object, as the program runs it: the
// viewer Dor32Video is started and obeys the application's play bit, and the
// sound is handed to the sound service the program installs.
#include "synoptic/fenetres/liaisons_medias.h"

#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <mutex>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/gui_post.h"
#include "platform/sound.h"
#include "runtime/run/file_commandes.h"
#include "shared/fiche_video.h"
#include "shared/mots_partages.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/instances/session_instance.h"
#include "shell/menus/commandes.h"
#include "shell/projet/bloc_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/objets/objet_graphique.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/video/clip_essai.h"

namespace {

namespace fv = fiche_video;

constexpr int ENTIER_ETAT = 25, ENTIER_TEMPS = 26, BIT_SON = 7, RECORD = 3;
constexpr int16_t anime = objet_graphique::anime;

// What the program asked the sound service to play.
struct son_enregistre : platform::SoundService {
  std::mutex verrou;
  std::vector<std::string> joues;
  void play(const std::string& fichier) override {
    std::lock_guard<std::mutex> g(verrou);
    joues.push_back(fichier);
  }
  std::vector<std::string> lus() {
    std::lock_guard<std::mutex> g(verrou);
    return joues;
  }
};

operande variable(int type, int indice, uint8_t masque) {
  operande o{};
  o.masque(masque);
  o.type(static_cast<uint8_t>(type));
  o.valeur(indice);
  return o;
}

objet_graphique& objet(uint8_t* bloc, int i, int16_t type, int32_t xa, int32_t ya, const char16_t* libelle) {
  objet_graphique& o = objet_bloc(bloc, 0, i);
  o = objet_graphique{};
  o.type_objet(type);
  operandes_defaut_objet(o);
  o.xa(xa); o.ya(ya); o.xb(xa + 40); o.yb(ya + 40);
  o.options(anime);
  o.epaisseur(1);
  o.libelle(libelle);
  return o;
}

class MediasEnRun : public FenetreTest {
 protected:
  std::vector<std::string> arguments() override {
    std::unique_ptr<uint8_t[]> bloc(new uint8_t[taille_bloc_projet]());
    auto dico = std::make_unique<dictionnaire>();
    remplit_projet_defaut(bloc.get(), *dico);
    objet_graphique& video = objet(bloc.get(), 6, 1510, 20, 220, u"clip.y4m");
    video.variable(0) = variable(K_CONST_DEC, RECORD, T_INT);
    video.variable(1) = variable(ENTIER, ENTIER_ETAT, T_INT);
    video.variable(2) = variable(K_CONST_DEC, 10, T_INT);  // monitor 1, at the object's corner
    video.variable(3) = variable(K_CONST_DEC, 100, T_INT);
    video.variable(4) = variable(ENTIER, ENTIER_TEMPS, T_INT);
    objet(bloc.get(), 7, 1502, 100, 220, u"bip.wav").variable(0) = variable(BIT, BIT_SON, T_BOOL);
    const std::vector<uint8_t> image = image_sim(bloc.get(), *dico);
    EXPECT_EQ(platform::write_file_atomic((dossier / "MEDIAS.SIM").string(), image.data(), image.size()),
              platform::WriteResult::done);
    EXPECT_TRUE(ecrit_clip_essai((dossier / "clip.y4m").string()));
    std::ofstream(dossier / "bip.wav") << "RIFF";
    std::filesystem::create_symlink(DOR32VIDEO, dossier / "Dor32Video");
    return {(dossier / "MEDIAS.SIM").string()};
  }
  void SetUp() override {
    ::setenv("DOR32_MEDIA_NULL", "1", 1);
    FenetreTest::SetUp();
    donne_verrou_dessin();
  }
  void TearDown() override {
    if (etat_run == 1) fenetre_principale->EvCommand(CM_STOP);
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    platform::install_sound_service(nullptr);
    // Work posted by later tests waits for run_posted() again, as those tests expect.
    platform::set_gui_poster(nullptr);
  }

  static int32_t etat() { return fiche_projet(ENTIER, ENTIER_ETAT).courante(); }
  static void ecrit(int type, int indice, uint8_t masque, int32_t v) {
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
};

TEST_F(MediasEnRun, TheProgramInstallsTheSoundServiceThatSoundObjectsPlayThrough) {
  platform::install_sound_service(nullptr);
  enregistre_page_ima();
  EXPECT_NE(platform::sound_service(), nullptr) << "the real service, on libmpv";
}

TEST_F(MediasEnRun, AVideoObjectStartsItsViewerThatFollowsThePlayBitAndASoundPlaysWhenItsVariableRises) {
  enregistre_page_ima();
  auto son = std::make_shared<son_enregistre>();
  platform::install_sound_service(son);
  fenetre_principale->show();
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(nom_projet, "MEDIAS.SIM");
  fenetre_principale->affiche_vue(301);
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return etat_run == 1; }));
  uint8_t* fiche = fv::fiche(zone_videos(), RECORD);

  // Reload and play: the viewer is started on the record and plays.
  ecrit(ENTIER, ENTIER_ETAT, T_INT, fv::recharge | fv::lecture);
  ASSERT_TRUE(attend_longtemps([&] { return platform::get_i32(fiche + fv::proprietaire) == slot_instance(); }));
  EXPECT_TRUE(attend_longtemps([] { return (etat() & (fv::en_vie | fv::en_lecture)) == (fv::en_vie | fv::en_lecture); }))
      << "STATE " << std::hex << etat();
  EXPECT_EQ(platform::get_text16(fiche + fv::fichier, fv::unites_fichier), u"clip.y4m");
  const QPoint vues = fenetre_principale->rect_vues_ecran().topLeft();
  EXPECT_EQ(platform::get_i32(fiche + fv::x), vues.x() + 20) << "placed from the view area";
  EXPECT_EQ(platform::get_i32(fiche + fv::y), vues.y() + 220);

  // Play cleared: the viewer stops and STATE shows it.
  ecrit(ENTIER, ENTIER_ETAT, T_INT, etat() & ~(int32_t{fv::lecture} | int32_t{fv::en_lecture}));
  EXPECT_TRUE(attend_longtemps([] { return (etat() & (fv::en_vie | fv::en_lecture)) == fv::en_vie; }))
      << "STATE " << std::hex << etat();

  ecrit(BIT, BIT_SON, T_BOOL, 1);
  ASSERT_TRUE(attend_longtemps([&] { return !son->lus().empty(); }));
  EXPECT_EQ(son->lus().front(), (dossier / "bip.wav").string());

  // Stop releases the record and the viewer ends.
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_EQ(platform::get_i32(fiche + fv::proprietaire), -1);
  EXPECT_TRUE(attend_longtemps([&] { return mot_partage(fiche + fv::etat).load() == fv::fermee; }));
}

}  // namespace
