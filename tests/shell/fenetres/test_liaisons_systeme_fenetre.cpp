/*
 * Checks the built-ins that read or change windows and the pointer, each called through
 * appelle_fonction on a thread of its own, as the run thread calls them, with the result taken
 * from accu_calcul. The fixture fills the function table before each test and uninstalls the
 * "liaisons_systeme" table after it, so every test starts from a fresh table. Writes answer at
 * once with the new value, while the frame only moves once the GUI thread processes its events,
 * which is why each check of the Qt geometry follows processEvents. LiaisonsSystemeVues adds the
 * program's own registered view windows for the synoptic page origin.
 */
#include "shell/fenetres/liaisons_systeme_fenetre.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <thread>

#include "fenetre_test.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "runtime/fonctions/table_fonctions.h"
#include "platform/pointer.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/main_fenetres.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/serveur_x_essai.h"
#include "tests/shell/variable_gardee.h"

namespace {

// A built-in called on a thread of its own, as the run thread calls it.
int32_t sur_le_fil(int code, int32_t a, int32_t b) {
  // accu_calcul is cleared first so a call that writes nothing returns 0; the join makes the
  // result ready before it is read.
  int32_t resultat = 0;
  std::thread fil([&] {
    int32_t type = TYPE_ENTIER;
    accu_calcul = 0;
    appelle_fonction(code, a, b, &type);
    resultat = accu_calcul;
  });
  fil.join();
  return resultat;
}

class LiaisonsSystemeFenetre : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    table_fonctions_init();
  }
  void TearDown() override {
    desinstalle_table("liaisons_systeme");
    FenetreTest::TearDown();
  }
};

}  // namespace

TEST_F(LiaisonsSystemeFenetre, ScreenParamReadsAndMovesTheFrame) {
  cadre->showNormal();
  // frameGeometry is read only after processEvents, so it includes the frame as the window system
  // placed it.
  cadre->setGeometry(100, 80, 700, 500);
  QApplication::processEvents();
  const QRect g = cadre->frameGeometry();
  EXPECT_EQ(sur_le_fil(127, 1, 0), g.x());
  EXPECT_EQ(sur_le_fil(127, 3, 0), g.width());
  // a = 22 sets y and returns it; the read with a = 2 gives 120 before the GUI thread has moved
  // anything.
  EXPECT_EQ(sur_le_fil(127, 22, 120), 120) << "the new y";
  EXPECT_EQ(sur_le_fil(127, 2, 0), 120) << "seen at once by the next call";
  QApplication::processEvents();
  EXPECT_EQ(cadre->frameGeometry().y(), 120) << "the GUI thread moved the frame";
  EXPECT_EQ(sur_le_fil(127, 24, 300), 300);
  QApplication::processEvents();
  EXPECT_EQ(cadre->frameGeometry().height(), 300);
  EXPECT_EQ(sur_le_fil(127, 5, 0), 0) << "no page window (nothing installed the zoom)";
}

TEST_F(LiaisonsSystemeFenetre, InfoApp4AnswersTheFramesShowState) {
  cadre->showNormal();
  QApplication::processEvents();
  // The answer follows the frame's show state: normal, maximized, hidden.
  EXPECT_EQ(sur_le_fil(126, 4, 0), affichage_normal);
  cadre->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(sur_le_fil(126, 4, 0), affichage_agrandi);
  cadre->hide();
  QApplication::processEvents();
  EXPECT_EQ(sur_le_fil(126, 4, 0), affichage_cache);
}

TEST_F(LiaisonsSystemeFenetre, MouseCtrlReadsAndClampsTheCursor) {
  // Without a display server: where the program's windows last saw the pointer.
  variable_gardee affichage("DISPLAY");
  ::unsetenv("DISPLAY");
  QCursor::setPos(300, 200);
  // A move at global (300, 200) sent to the main window records where the program last saw the
  // pointer, which is what the read returns without DISPLAY.
  QMouseEvent mouvement(QEvent::MouseMove, QPointF(5, 5), QPointF(300, 200), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
  QApplication::sendEvent(fenetre_principale, &mouvement);
  EXPECT_EQ(sur_le_fil(129, 0, 0), 300);
  // With a = 2, b is an upper bound on x: 300 is above 100, so x becomes 100; 100 is not above
  // 400, so nothing changes.
  EXPECT_EQ(sur_le_fil(129, 2, 100), 100) << "x above 100: the cursor goes to 100";
  EXPECT_EQ(sur_le_fil(129, 0, 0), 100);
  QApplication::processEvents();
  EXPECT_EQ(QCursor::pos().x(), 100);
  EXPECT_EQ(sur_le_fil(129, 2, 400), 100) << "x below 400: left alone";
}

// With a display server MouseCtrl works on the pointer wherever it is: moved
// outside the program's windows, it is read there, and a move goes through the
// server.
TEST_F(LiaisonsSystemeFenetre, MouseCtrlFollowsThePointerOnTheWholeDesktop) {
  serveur_x_essai x;
  // Without an Xvfb server the test is skipped rather than failed.
  if (!x.pret()) GTEST_SKIP() << "no Xvfb here";
  // The pointer is placed through the server, outside the program's windows.
  ASSERT_TRUE(platform::move_pointer(500, 60));
  EXPECT_EQ(sur_le_fil(129, 0, 0), 500);
  EXPECT_EQ(sur_le_fil(129, 1, 0), 60);
  EXPECT_EQ(sur_le_fil(129, 2, 100), 100) << "x above 100: the pointer goes to 100";
  int32_t px = 0, py = 0;
  ASSERT_TRUE(platform::pointer_position(px, py));
  EXPECT_EQ(px, 100);
  EXPECT_EQ(py, 60);
}

namespace {

// With the program's own view windows.
class LiaisonsSystemeVues : public LiaisonsSystemeFenetre {
 protected:
  void SetUp() override {
    // The view windows are registered before the base SetUp builds the main window, and their
    // registrations are cleared only after its teardown.
    enregistre_fenetres();
    LiaisonsSystemeFenetre::SetUp();
  }
  void TearDown() override {
    LiaisonsSystemeFenetre::TearDown();
    efface_enregistrements_vues();
  }
};

}  // namespace

// InfoApp 10 and 11: the screen position of the synoptic page window's client
// origin, -1 while it is not shown; b > 0 adds the current monitor's origin.
TEST_F(LiaisonsSystemeVues, InfoApp10And11GiveTheSynopticPageOrigin) {
  // Before any project is loaded the synoptic page is not shown, so both coordinates are -1.
  EXPECT_EQ(sur_le_fil(126, 10, 0), -1);
  EXPECT_EQ(sur_le_fil(126, 11, 0), -1);
  dictionnaire dico;
  remplit_nouveau_projet(projet().bloc, dico, 1);
  tables_vers_projet();
  projet().nom = "ESSAI.SIM";
  cadre->showNormal();
  cadre->setGeometry(120, 90, 900, 600);
  fenetre_principale->place_vues();
  fenetre_principale->construit_navigateur();
  fenetre_principale->affiche_vue(vue_page_synoptique(0));
  QApplication::processEvents();
  QWidget* page = fenetre_principale->vues[vue_synoptique];
  ASSERT_TRUE(page && page->isVisible());
  const QPoint o = page->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(sur_le_fil(126, 10, 0), o.x());
  EXPECT_EQ(sur_le_fil(126, 11, 0), o.y());
  // A current monitor at x = 1000: b = 1 adds it, b = -1 subtracts it; it is reset to 0 so the
  // following checks use the plain origin.
  programme().ecrans[programme().ecran_courant].x = 1000;
  EXPECT_EQ(sur_le_fil(126, 10, 1), o.x() + 1000);
  EXPECT_EQ(sur_le_fil(126, 10, -1), o.x() - 1000);
  programme().ecrans[programme().ecran_courant].x = 0;
  cadre->move(160, 110);
  QApplication::processEvents();
  EXPECT_EQ(sur_le_fil(126, 10, 0), page->mapToGlobal(QPoint(0, 0)).x()) << "it follows the frame";
  page->hide();
  QApplication::processEvents();
  EXPECT_EQ(sur_le_fil(126, 10, 0), -1) << "not shown any more";
}
