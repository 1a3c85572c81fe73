#include "synoptic/fenetres/souris_page_run.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include "page_essai.h"
#include "runtime/run/run_en_cours.h"
#include "synoptic/fenetres/liaisons_page_ima.h"

namespace {

void clic_droit(page_ima& p, int x, int y) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), p.surface()->mapToGlobal(QPointF(x, y)), Qt::RightButton,
                Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(p.surface(), &e);
  QMouseEvent r(QEvent::MouseButtonRelease, QPointF(x, y), p.surface()->mapToGlobal(QPointF(x, y)), Qt::RightButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(p.surface(), &r);
}

struct SourisPageRun : ::testing::Test {
  void SetUp() override {
    liaisons_page_ima().liste_surveillee = [this] { ++listes; };
    liaisons_page_ima().visudyn = [this] { ++visudyn; };
  }
  void TearDown() override {
    liaisons_page_ima().liste_surveillee = nullptr;
    liaisons_page_ima().visudyn = nullptr;
    run().mode_superviseur = false;
  }
  page_essai essai;
  int listes = 0, visudyn = 0;
};

}  // namespace

// The other button on an empty place of a running page opens the dynamic list,
// never the chart of a time-stamp file; the Supervisor option the run has now,
// switched while running, forbids it, whatever the header says.
TEST_F(SourisPageRun, TheOtherButtonOnAnEmptyPlaceOpensTheDynamicListUnlessSupervised) {
  essai.objet(0, 104, 200, 200, 240, 240);
  page_ima& p = essai.ouvre();
  projet().etat = etat_run::en_marche;
  struct {
    bool superviseur_run;
    uint8_t bit_entete;
    int listes;
  } const cas[] = {{false, 0, 1}, {true, 0, 0}, {false, 0x20, 1}, {true, 0x20, 0}};
  for (const auto& c : cas) {
    listes = visudyn = 0;
    run().mode_superviseur = c.superviseur_run;
    entete(projet().bloc).mode_marche(c.bit_entete);
    clic_droit(p, 20, 20);
    EXPECT_EQ(listes, c.listes) << c.superviseur_run << " " << int(c.bit_entete);
    EXPECT_EQ(visudyn, 0);
  }
  projet().etat = etat_run::edition;
}
