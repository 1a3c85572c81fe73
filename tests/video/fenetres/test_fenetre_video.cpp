/*
 * Tests fenetre_video with a fake player and with libmpv. Its logic object starts from parsed
 * arguments. A file name makes a bordered, stand-alone viewer with a track bar. An IDV record
 * makes a frameless, always-on-top viewer tied to a record of the video zone; it runs a timer,
 * writes fermee into the record when closed, and stops the timer. The bar seeks only when someone
 * other than the viewer moves it, and a press on it toggles play. The last test checks that the
 * embedded French translations reach QCoreApplication::translate.
 */
#include "video/fenetres/fenetre_video.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/bytes.h"
#include "platform/qt/application.h"
#include "platform/qt/translations.h"
#include "shared/fiche_video.h"
#include "shared/initialisation_blocs.h"
#include "tests/video/clip_essai.h"
#include "tests/video/lecteur_essai.h"
#include "tests/nom_temporaire.h"

// Gives the embedded French translations that Translations::install loads.
const char* ressource_traductions_fr();

namespace {

namespace fv = fiche_video;

// One 1920 x 1040 screen at the origin, so sizes and positions do not depend on the machine's
// monitors.
const ecrans_video un_ecran = table_ecrans_video({{0, 0, 1920, 1040, true}});

// Sends only a press at the widget's centre, with no release, and the bar takes it as a click.
void clic(QWidget* w) {
  const QPointF p(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent appui(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
}

TEST(FenetreVideo, TheTrackBarOfAStandAloneViewerSeeksAndTogglesPlaying) {
  auto lecteur = std::make_unique<lecteur_essai>();
  lecteur_essai& l = *lecteur;
  fenetre_video fenetre(un_ecran, std::move(lecteur));
  fenetre.show();
  // The fake player loads at once, so its 10 s video gives the bar a maximum of 100 tenths and the
  // window 640 x 360.
  ASSERT_TRUE(fenetre.logique().demarre(analyse_arguments({"film.avi"}), nullptr, false));
  QApplication::processEvents();
  EXPECT_TRUE(fenetre.barre()->isVisible());
  EXPECT_FALSE(fenetre.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(fenetre.barre()->maximum(), 100);
  EXPECT_EQ(fenetre.size(), QSize(640, 360));

  // barre_valeur is the viewer updating its own bar, so it must not seek. setValue from outside
  // acts as the user and seeks 55 tenths.
  fenetre.barre_valeur(30);
  EXPECT_TRUE(l.recherches.empty() || l.recherches.back() == 0) << "the viewer's own updates never seek";
  fenetre.barre()->setValue(55);
  EXPECT_EQ(l.pos, 55 * unites_par_dixieme);
  clic(fenetre.barre());
  EXPECT_TRUE(l.joue) << "the first click leaves it playing";
  clic(fenetre.barre());
  EXPECT_FALSE(l.joue);
}

TEST(FenetreVideo, AnAttachedViewerIsBorderlessOnTopAndTellsItsRecordWhenItIsClosed) {
  std::vector<uint8_t> zone(fv::taille_zone);
  initialise_zone_videos(zone.data());
  // Record 1 of a freshly initialised zone, with its owner field set to 0 before the viewer
  // attaches to it.
  uint8_t* f = fv::fiche(zone.data(), 1);
  platform::put_i32(f + fv::proprietaire, 0);
  fenetre_video fenetre(un_ecran, std::make_unique<lecteur_essai>());
  fenetre.show();
  ASSERT_TRUE(fenetre.logique().demarre(analyse_arguments({"IDV1"}), f, true));
  EXPECT_TRUE(fenetre.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(fenetre.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(fenetre.barre()->isVisible());
  EXPECT_TRUE(fenetre.minuterie_active());
  EXPECT_EQ(fenetre.size(), QSize(805, 406)) << "no video yet: the window keeps a size mpv can draw into";
  fenetre.close();
  // Closing writes fermee into the record's state field and stops the timer.
  EXPECT_EQ(platform::get_u32(f + fv::etat), uint32_t{fv::fermee});
  EXPECT_FALSE(fenetre.minuterie_active());
}

// libmpv on null outputs: the clip's duration and size reach the window once loaded.
TEST(FenetreVideo, WithLibmpvTheLoadedClipGivesTheTrackBarItsDurationAndTheWindowItsSize) {
  ::setenv("DOR32_MEDIA_NULL", "1", 1);
  platform::install_qt_gui_poster();
  const std::filesystem::path clip = chemin_temporaire("fenetre_video_clip.y4m");
  // Ten frames at 10 per second make one second, which the bar shows as a maximum of 10 tenths.
  // The window takes the clip's 64 x 36.
  ASSERT_TRUE(ecrit_clip_essai(clip.string(), 10, 10, 64, 36));
  fenetre_video fenetre(un_ecran);
  fenetre.show();
  ASSERT_TRUE(fenetre.logique().demarre(analyse_arguments({clip.string(), "P1"}), nullptr, false));
  // libmpv loads in threads of its own; the deadline only keeps a broken run from hanging.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The bar gets a maximum only once the clip has loaded, so the loop pumps Qt events until then.
  while (fenetre.barre()->maximum() == 0 && std::chrono::steady_clock::now() < limite) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_NE(fenetre.barre()->maximum(), 0) << "the clip never loaded";
  EXPECT_EQ(fenetre.barre()->maximum(), 10);
  EXPECT_EQ(fenetre.size(), QSize(64, 36));
  EXPECT_EQ(fenetre.lecteur().size().width, 64);
  std::filesystem::remove(clip);
}

// A French viewer installs the program's French translations as they are
// embedded in it (a folder of one file per part of the program): its own texts,
// its open dialog and its refusal, are shown in French.
TEST(FenetreVideo, AFrenchViewerShowsItsTextsInFrench) {
  // After install, translate finds the Dor32Video texts in French, including the refusal that
  // names the simulator version.
  platform::Translations francais;
  ASSERT_TRUE(francais.install(QString::fromUtf8(ressource_traductions_fr())));
  EXPECT_EQ(QCoreApplication::translate("Dor32Video", "Open a video"), QString::fromUtf8("Ouvrir une vidéo"));
  EXPECT_EQ(QCoreApplication::translate("Dor32Video", "Video files (*.avi;*.wmv)"),
            QString::fromUtf8("Fichiers vidéo (*.avi;*.wmv)"));
  EXPECT_EQ(QCoreApplication::translate("Dor32Video", "Please use with TANDORIL V12.05"),
            QString::fromUtf8("À utiliser avec TANDORIL V12.05"));
}

}  // namespace
