#include "synoptic/fenetres/souris_page_run.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <chrono>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "page_essai.h"
#include "runtime/run/run_en_cours.h"
#include "synoptic/commandes/modes_clic.h"
#include "synoptic/fenetres/liaisons_page_ima.h"

namespace {

void clic(page_ima& p, int x, int y, Qt::MouseButton bouton) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), p.surface()->mapToGlobal(QPointF(x, y)), bouton, bouton,
                Qt::NoModifier);
  QApplication::sendEvent(p.surface(), &e);
  QMouseEvent r(QEvent::MouseButtonRelease, QPointF(x, y), p.surface()->mapToGlobal(QPointF(x, y)), bouton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(p.surface(), &r);
}

void clic_droit(page_ima& p, int x, int y) { clic(p, x, y, Qt::RightButton); }

struct SourisPageRun : ::testing::Test {
  void SetUp() override {
    liaisons_page_ima().liste_surveillee = [this] { ++listes; };
    liaisons_page_ima().visudyn = [this] { ++visudyn; };
  }
  void TearDown() override {
    liaisons_page_ima().liste_surveillee = nullptr;
    liaisons_page_ima().visudyn = nullptr;
    liaisons_page_ima().boite = nullptr;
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

// The run thread holds the drawing lock longer than a click waits for it: the
// click cannot tell what lies under it, so it is dropped whole. Neither button
// opens the dynamic list as over an empty place, nor the object's faceplate
// later on (a press acted on after its own release would leave a push button held).
TEST_F(SourisPageRun, AClickThatCannotHaveTheDrawingLockIsDroppedWithNothingOpened) {
  objet_graphique& o = essai.objet(0, 104, 200, 200, 240, 240);
  o.options(3);  // forced: clickable
  o.mode(MODE_BOITE);
  page_ima& p = essai.ouvre();
  projet().etat = etat_run::en_marche;
  std::vector<std::pair<int, int>> boites;
  liaisons_page_ima().boite = [&](int objet, int ouvre) { boites.emplace_back(objet, ouvre); };

  std::promise<void> pris, rendu;
  std::thread dessin([&] {
    platform::BackBuffer::Pass passe(*p.rendu().tampon, std::chrono::milliseconds(2000));
    pris.set_value();
    rendu.get_future().wait();
  });
  pris.get_future().wait();
  clic_droit(p, 220, 220);
  clic(p, 220, 220, Qt::LeftButton);
  rendu.set_value();
  dessin.join();
  QApplication::processEvents();
  EXPECT_EQ(listes, 0) << "the object was not taken for an empty place";
  EXPECT_TRUE(boites.empty()) << "nothing opened, then or later";

  // The lock free again: each button opens the faceplate.
  clic_droit(p, 220, 220);
  clic(p, 220, 220, Qt::LeftButton);
  EXPECT_EQ(listes, 0);
  EXPECT_EQ(boites, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}}));
  projet().etat = etat_run::edition;
}
