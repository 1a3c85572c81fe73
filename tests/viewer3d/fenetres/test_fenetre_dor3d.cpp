#include "viewer3d/fenetres/fenetre_dor3d.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <vector>

#include "platform/qt/translations.h"
#include "tests/viewer3d/cube_essai.h"
#include "tests/viewer3d/fiche_suivie_essai.h"
#include "tests/nom_temporaire.h"

const char* ressource_traductions_fr();

namespace {

class FenetreDor3d : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = chemin_temporaire("fenetre_dor3d");
    std::filesystem::create_directories(dossier);
    std::string erreur;
    auto m = charge_modele(cube_essai::obj(dossier).string(), erreur);
    ASSERT_TRUE(m) << erreur;
    normalise(*m);
    cube = std::move(*m);
  }
  void TearDown() override { std::filesystem::remove_all(dossier); }

  void clic(QWidget* w, QEvent::Type genre, QPoint p, Qt::KeyboardModifiers touches = Qt::NoModifier) {
    QMouseEvent e(genre, p, w->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, touches);
    QApplication::sendEvent(w, &e);
  }
  void molette(QWidget* w, int delta, Qt::KeyboardModifiers touches) {
    QWheelEvent e(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton, touches,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  }

  std::filesystem::path dossier;
  modele_3d cube;
};

// The label's text shows whole inside it, wrapped at its width when it wraps.
bool texte_entier(const QLabel* l) {
  const int drapeaux = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect r = l->fontMetrics().boundingRect(l->contentsRect(), drapeaux, l->text());
  return l->contentsRect().contains(r);
}

// An attached window's own 50 ms clock stopped, so that the test alone ticks it:
// a tick of the machine's clock while the test pumps events (late on a loaded
// machine) would take the snapshot that the test's own tick is there to take.
void horloge_du_test(fenetre_dor3d& f) {
  const auto horloges = f.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(horloges.size(), 1);
  horloges.front()->stop();
}

}  // namespace

// Alone: the panel drives the view, and OK saves the snapshot beside the model.
TEST_F(FenetreDor3d, ThePanelTurnsAndZoomsTheModelAndOkSavesTheGif) {
  const std::string gif = (dossier / "cube.GIF").string();
  fenetre_dor3d f(cube, visionneuse{}, gif, -1);
  f.montre_au_demarrage();
  QApplication::processEvents();
  EXPECT_EQ(f.windowTitle(), "cube.GIF[-1] V12.01");
  EXPECT_EQ(f.size(), QSize(1144, 768));
  EXPECT_EQ(f.bouton(bouton_zoom)->text(), "500%");
  EXPECT_EQ(f.etiquette()->text(), "Local");
  EXPECT_NE(f.image_vue().pixel(512, 384), 0u) << "the cube in the middle of the view";

  f.bouton(axe_y)->click();
  EXPECT_EQ(f.etat().axe, axe_y);
  clic(f.vue(), QEvent::MouseButtonPress, {100, 100});
  clic(f.vue(), QEvent::MouseMove, {250, 100});
  clic(f.vue(), QEvent::MouseButtonRelease, {250, 100});
  EXPECT_EQ(f.bouton(axe_y)->text(), "Y=30");
  // The X disk, across X and turned with the model, shows beyond the cube
  // (radius 0.75 at 500 %: about 174 pixels), blue and translucent.
  f.bouton(axe_x)->click();
  const QRgb disque = f.image_vue().pixel(512, 384 - 160);
  EXPECT_GT(qBlue(disque), qRed(disque));
  EXPECT_NEAR(qAlpha(disque), 77, 1);
  QApplication::processEvents();
  f.grab().save(DOSSIER_CONSTRUCTION "/dor3d_fenetre.png");

  molette(&f, -120, Qt::ControlModifier);
  EXPECT_EQ(f.bouton(bouton_zoom)->text(), "490%");
  EXPECT_EQ(f.etat().axe, aucun_axe);

  QMouseEvent double_clic(QEvent::MouseButtonDblClick, QPointF(5, 5), f.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.bouton(bouton_zoom), &double_clic);
  EXPECT_EQ(f.bouton(bouton_zoom)->text(), "100%");

  ASSERT_FALSE(std::filesystem::exists(gif));
  QPushButton* ok = nullptr;
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_TRUE(std::filesystem::exists(gif));
  EXPECT_TRUE(f.close()) << "alone, the window closes";
}

// Alone, a snapshot that cannot be written says so in the state label, and goes
// on saying so while the model is turned and zoomed, until the next save.
TEST_F(FenetreDor3d, AFailedGifSaveSaysSoInTheStateLabelUntilTheNextSave) {
  const std::string gif = (dossier / "absent" / "cube.GIF").string();
  fenetre_dor3d f(cube, visionneuse{}, gif, -1);
  f.show();
  QApplication::processEvents();
  QPushButton* ok = nullptr;
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_FALSE(std::filesystem::exists(gif));
  EXPECT_EQ(f.etiquette()->text(), "GIF Save Error");

  molette(&f, 120, Qt::NoModifier);
  f.bouton(axe_x)->click();
  clic(f.vue(), QEvent::MouseButtonPress, {100, 100});
  clic(f.vue(), QEvent::MouseMove, {150, 100});
  clic(f.vue(), QEvent::MouseButtonRelease, {150, 100});
  ASSERT_EQ(f.bouton(axe_x)->text(), "X=10");
  EXPECT_EQ(f.etiquette()->text(), "GIF Save Error");

  std::filesystem::create_directories(dossier / "absent");
  ok->click();
  EXPECT_TRUE(std::filesystem::exists(gif));
  EXPECT_EQ(f.etiquette()->text(), "Local");
}

// Attached: the window follows its slot, refuses to close while the slot is alive,
// and ends on the first tick that finds it released.
TEST_F(FenetreDor3d, AttachedItFollowsItsSlotAndEndsWhenTheSlotIsReleased) {
  std::vector<uint8_t> octets(fiche_3d::taille);
  fiche_3d fiche{octets.data()};
  fiche.indicateurs(fiche_3d::vivant | fiche_3d::demande_image);
  fiche.zoom(200);
  fiche.rotation(0);
  fiche.couleur_lumiere(static_cast<int32_t>(0xFFFF0000u));
  visionneuse etat;
  etat.attache(fiche);
  fenetre_dor3d f(cube, std::move(etat), (dossier / "cube.GIF").string(), 3);
  ASSERT_NO_FATAL_FAILURE(horloge_du_test(f));
  bool fermee = false;
  f.fermee = [&] { fermee = true; };
  f.montre_au_demarrage();
  QApplication::processEvents();
  EXPECT_EQ(f.windowTitle(), "cube.GIF[3] V12.01");
  EXPECT_TRUE(f.isMinimized());

  f.tic();
  EXPECT_EQ(fiche.indicateurs(), fiche_3d::vivant | fiche_3d::image_prete);
  EXPECT_EQ(f.etiquette()->text(), "Dor32");
  EXPECT_EQ(f.boite_couleur()->currentData().toUInt(), 0xFFFF0000u) << "the colour box follows the slot";
  EXPECT_EQ(f.bouton(bouton_zoom)->text(), "200%");

  fiche.rotation(90000000);
  f.tic();
  EXPECT_EQ(f.bouton(axe_x)->text(), "X=90");

  EXPECT_FALSE(f.close());
  EXPECT_EQ(f.etiquette()->text(), "Close");
  EXPECT_FALSE(fermee);
  fiche.indicateurs(0);
  f.tic();
  EXPECT_TRUE(fermee);
}

// A simulator killed (kill -9) never clears the alive flag: its viewer ends on
// the next tick, and its close button works from then on.
TEST_F(FenetreDor3d, AttachedItEndsOnceItsSimulatorIsGoneThoughTheSlotStillSaysAlive) {
  for (bool par_horloge : {true, false}) {
    SCOPED_TRACE(par_horloge ? "the clock" : "the close button");
    fiche_suivie_essai e;
    ASSERT_GT(e.simulateur.pid, 0);
    fenetre_dor3d f(cube, std::move(e.etat), (dossier / "cube.GIF").string(), 3);
    ASSERT_NO_FATAL_FAILURE(horloge_du_test(f));
    bool fermee = false;
    f.fermee = [&] { fermee = true; };
    f.montre_au_demarrage();
    QApplication::processEvents();
    f.tic();
    EXPECT_FALSE(f.close()) << "refused while the simulator runs";

    e.simulateur.termine();
    if (par_horloge) f.tic();
    else EXPECT_TRUE(f.close());
    EXPECT_TRUE(fermee);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(e.fiche.indicateurs(), fiche_3d::vivant) << "the slot as the simulator left it";
  }
}

// A French Dor3D installs the program's French translations as they are
// embedded in it: its own texts, its model file filter included, are among them.
TEST(TraductionDor3d, AFrenchViewerShowsItsFrenchTexts) {
  platform::Translations francais;
  ASSERT_TRUE(francais.install(QString::fromUtf8(ressource_traductions_fr())));
  EXPECT_EQ(QCoreApplication::translate("Dor3D", "GIF Save Error"), QString::fromUtf8("Erreur d'enregistrement GIF"));
  EXPECT_EQ(QCoreApplication::translate("Dor3D", "3D files (*.ase *.dae *.obj)"), "Fichiers 3D (*.ase *.dae *.obj)");
}

// The French "Erreur d'enregistrement GIF" was cut by the state label's width.
TEST_F(FenetreDor3d, TheStateLabelShowsAFrenchErrorWhole) {
  platform::Translations francais;
  ASSERT_TRUE(francais.install(QString::fromUtf8(ressource_traductions_fr())));
  fenetre_dor3d f(cube, visionneuse{}, (dossier / "absent" / "cube.GIF").string(), -1);
  f.show();
  QApplication::processEvents();
  EXPECT_TRUE(texte_entier(f.etiquette())) << f.etiquette()->text().toStdString();
  QPushButton* ok = nullptr;
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  ok->click();
  ASSERT_EQ(f.etiquette()->text(), QString::fromUtf8("Erreur d'enregistrement GIF"));
  EXPECT_TRUE(texte_entier(f.etiquette()));
}
