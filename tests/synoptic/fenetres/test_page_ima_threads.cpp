/*
 * Stress tests in which a second thread plays the run thread against the GUI thread on one page
 * window. In the first, the thread only redraws the shared rendu_page while the GUI resizes,
 * scrolls, zooms and then deletes the window; the test checks that no drawing lands after the
 * close and that the buffer is dead. In the second, the thread runs the synoptic steps of
 * liaisons_run() each cycle while the GUI switches pages and sends keys, the wheel, clicks and
 * zoom commands. Both register rectangle_compte for type 101, and the rendu is held through
 * rendu_partage() so it outlives the window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <atomic>
#include <thread>

#include "page_essai.h"
#include "platform/qt/application.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/menus_page.h"
#include "enregistrements/objet_ima_dyn.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"
#include "runtime/run/liaisons_run.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/service_run_synoptique.h"
#include "synoptic/rendu/contexte_rendu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// File-scope atomics, because rectangle_compte runs on the run thread while the test thread sets
// and reads them. dessins and fenetre_fermee are never reset between tests.
std::atomic<bool> fenetre_fermee{false};
std::atomic<int> dessins_apres_fermeture{0};
std::atomic<int> dessins{0};

// Counts every drawing, and counts it again as a late drawing once the test has flagged the window
// as closed.
void rectangle_compte(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  if (fenetre_fermee.load()) ++dessins_apres_fermeture;
  ++dessins;
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
}

}  // namespace

// The run thread redraws the page in a loop while the GUI thread resizes,
// scrolls, zooms and closes the window.
TEST(PageImaThreads, RunThreadRedrawsWhileTheGuiChangesAndClosesTheWindow) {
  platform::install_qt_gui_poster();
  enregistre_dessin(101, 101, rectangle_compte);
  page_essai essai;
  // Twenty 40x30 objects stepping 10 px down and right, so they overlap and each redraw paints
  // many of them.
  for (int i = 0; i < 20; ++i) essai.objet(i, 101, 10 * i, 10 * i, 10 * i + 40, 10 * i + 30);
  page_ima* p = &essai.ouvre(300, 200);
  // The shared pointer keeps the rendu alive for the run thread and the final checks after the
  // window is deleted.
  std::shared_ptr<rendu_page> rendu = p->rendu_partage();
  projet().etat = etat_run::en_marche;

  std::atomic<bool> fin{false};
  std::thread run([&] {
    // One redraw per run cycle, as the run thread does.
    while (!fin.load()) {
      // One forced redraw every 300 µs, racing with the GUI changes below.
      retrace_page(*rendu, true);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  });
  // Width runs from 250 to 313 and height from 200 to 230. Zoom alternates minus and plus starting
  // with minus, 15 of each over 30 rounds, so the next plus is expected to land on 110.
  for (int tour = 0; tour < 30; ++tour) {
    p->resize(250 + 7 * (tour % 10), 200 + 5 * (tour % 7));
    defile_page(*rendu, tour % 4 * 10, tour % 3 * 10);
    p->EvCommand(tour % 2 ? CM_PAGE_ZOOM_PLUS : CM_PAGE_ZOOM_MOINS);
    QApplication::processEvents();
  }
  p->EvCommand(CM_PAGE_ZOOM_PLUS);
  EXPECT_EQ(rendu->geometrie.zoom, 110) << "the zoom went through under the drawing lock";
  // The closed flag is set after CanClose succeeds and before the delete, so any drawing from then
  // on counts as late.
  ASSERT_TRUE(p->CanClose());
  fenetre_fermee = true;
  delete p;
  essai.fenetre = nullptr;
  // Events are drained while the run thread keeps calling retrace_page on the dead window's rendu;
  // the thread is stopped only afterwards.
  for (int k = 0; k < 50; ++k) QApplication::processEvents();
  fin = true;
  run.join();
  QApplication::processEvents();
  EXPECT_GT(dessins.load(), 0);
  EXPECT_EQ(dessins_apres_fermeture.load(), 0) << "nothing is drawn into a closed window's buffer";
  // The close is expected to leave the back buffer marked dead, which is what keeps later retraces
  // from drawing.
  EXPECT_TRUE(rendu->tampon->dead());
  projet().etat = etat_run::edition;
}

namespace {

void touche_page(page_ima& p, Qt::Key k) {
  QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
  // sendEvent delivers synchronously, so the key is handled before the call returns.
  QApplication::sendEvent(&p, &e);
}

void clic(page_ima& p, int x, int y) {
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // Press then release at the same point in surface coordinates. The buttons held are LeftButton
    // on the press and none on the release, as Qt reports the state after the event.
    QMouseEvent e(t, QPointF(x, y), p.surface()->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.surface(), &e);
  }
}

void roulette(page_ima& p, int d) {
  // A vertical wheel step of d at (5,5); 120 is one notch in Qt's eighths-of-a-degree units.
  QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, d), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(p.surface(), &e);
}

}  // namespace

// The run cycle's synoptic steps (redraw requests, changed objects and group
// frames, display period) run on their thread while the GUI thread changes the
// page, scrolls with the keys and the wheel, clicks and zooms: the working
// copies, the marks and the page number are only touched under the drawing lock.
TEST(PageImaThreads, TheRunCyclesStepsAndTheGuiShareThePageUnderOneLock) {
  platform::install_qt_gui_poster();
  enregistre_dessin(101, 101, rectangle_compte);
  page_essai essai;
  // Pages 0 and 1 get the same layout: six animated objects of type 101, the first three in group
  // 1, each watching bit 10 or 11 by parity, plus a group-1 frame at index 6 watching integer 25.
  for (int page = 0; page < 2; ++page) {
    for (int i = 0; i < 6; ++i) {
      objet_graphique& o = objet_bloc(projet().bloc, page, i);
      o.type_objet(101);
      o.xa(20 * i), o.ya(15 * i), o.xb(20 * i + 30), o.yb(15 * i + 20);
      o.epaisseur(1);
      o.options(objet_graphique::anime);
      for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
      o.variable(0).type(BIT);
      o.variable(0).valeur(10 + i % 2);
      o.groupe(i < 3 ? 1 : 0);
    }
    objet_graphique& cadre = objet_bloc(projet().bloc, page, 6);
    cadre.type_objet(objet_graphique::type_cadre_groupe);
    cadre.groupe(1);
    cadre.options(objet_graphique::anime);
    for (int k = 0; k < 5; ++k) cadre.variable(k).type(K_VIDE);
    cadre.variable(1).type(ENTIER);
    cadre.variable(1).valeur(25);
  }
  page_ima* p = &essai.ouvre(300, 200);
  std::shared_ptr<rendu_page> rendu = p->rendu_partage();
  installe_service_synoptique();
  // The service is told this rendu shows the page, so the run steps animate and redraw this
  // window. It is told nullptr again during clean-up.
  page_synoptique_montree(rendu);
  projet().etat = etat_run::en_marche;

  std::atomic<bool> fin{false};
  std::atomic<int> cycles{0};
  std::thread fil([&] {
    // Current values are changed before the steps and copied to precedente only after them, so
    // during the steps they differ from the last cycle. For example, at n = 2 bit 10 reads 0
    // against 1, and integer 25 reads 2 against 1. Every third cycle also requests a redraw of
    // page 0.
    for (int32_t n = 1; !fin.load(); ++n) {
      run().cycle_programmes.compteur_cycles = n;
      fiche_projet(BIT, 10).courante(n % 2);
      fiche_projet(ENTIER, 25).courante(n % 7);
      if (n % 3 == 0) run().demandes_redessin[0] = 1;
      liaisons_run().redessins();
      liaisons_run().animation();
      liaisons_run().affichage_periode();
      fiche_projet(BIT, 10).precedente(n % 2);
      fiche_projet(ENTIER, 25).precedente(n % 7);
      ++cycles;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  for (int tour = 0; tour < 40; ++tour) {
    p->montre_page(tour % 2);
    touche_page(*p, tour % 2 ? Qt::Key_Right : Qt::Key_Down);
    touche_page(*p, tour % 3 ? Qt::Key_End : Qt::Key_Home);
    roulette(*p, tour % 2 ? 120 : -120);
    clic(*p, 30, 20);
    // Zoom changes on rounds 0, 10, 20 and 30 (minus) and 5, 15, 25 and 35 (plus), so the zoom
    // ends where it started.
    if (tour % 5 == 0) p->EvCommand(tour % 2 ? CM_PAGE_ZOOM_PLUS : CM_PAGE_ZOOM_MOINS);
    QApplication::processEvents();
  }
  while (cycles.load() < 50) QApplication::processEvents();
  fin = true;
  fil.join();
  QApplication::processEvents();
  EXPECT_GT(dessins.load(), 0);
  EXPECT_GE(rendu->etat.page, 0);
  page_synoptique_montree(nullptr);
  // Clean-up removes the run link table and the animation hook so later tests do not call into
  // this page.
  desinstalle_table("liaisons_run");
  liaisons_rendu().anime_objet = nullptr;
  projet().etat = etat_run::edition;
}
