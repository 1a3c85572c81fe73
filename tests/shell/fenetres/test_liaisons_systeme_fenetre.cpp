#include "shell/fenetres/liaisons_systeme_fenetre.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <thread>

#include "fenetre_test.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/fenetres/dor32_wp.h"

namespace {

// A built-in called on a thread of its own, as the run thread calls it.
int32_t sur_le_fil(int code, int32_t a, int32_t b) {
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
  cadre->setGeometry(100, 80, 700, 500);
  QApplication::processEvents();
  const QRect g = cadre->frameGeometry();
  EXPECT_EQ(sur_le_fil(127, 1, 0), g.x());
  EXPECT_EQ(sur_le_fil(127, 3, 0), g.width());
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
  EXPECT_EQ(sur_le_fil(126, 4, 0), affichage_normal);
  cadre->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(sur_le_fil(126, 4, 0), affichage_agrandi);
  cadre->hide();
  QApplication::processEvents();
  EXPECT_EQ(sur_le_fil(126, 4, 0), affichage_cache);
}

TEST_F(LiaisonsSystemeFenetre, MouseCtrlReadsAndClampsTheCursor) {
  QCursor::setPos(300, 200);
  QMouseEvent mouvement(QEvent::MouseMove, QPointF(5, 5), QPointF(300, 200), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
  QApplication::sendEvent(fenetre_principale, &mouvement);
  EXPECT_EQ(sur_le_fil(129, 0, 0), 300);
  EXPECT_EQ(sur_le_fil(129, 2, 100), 100) << "x above 100: the cursor goes to 100";
  EXPECT_EQ(sur_le_fil(129, 0, 0), 100);
  QApplication::processEvents();
  EXPECT_EQ(QCursor::pos().x(), 100);
  EXPECT_EQ(sur_le_fil(129, 2, 400), 100) << "x below 400: left alone";
}
