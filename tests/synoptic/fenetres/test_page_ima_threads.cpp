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

namespace {

std::atomic<bool> fenetre_fermee{false};
std::atomic<int> dessins_apres_fermeture{0};
std::atomic<int> dessins{0};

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
  for (int i = 0; i < 20; ++i) essai.objet(i, 101, 10 * i, 10 * i, 10 * i + 40, 10 * i + 30);
  page_ima* p = &essai.ouvre(300, 200);
  std::shared_ptr<rendu_page> rendu = p->rendu_partage();
  projet().etat = etat_run::en_marche;

  std::atomic<bool> fin{false};
  std::thread run([&] {
    // One redraw per run cycle, as the run thread does.
    while (!fin.load()) {
      retrace_page(*rendu, true);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  });
  for (int tour = 0; tour < 30; ++tour) {
    p->resize(250 + 7 * (tour % 10), 200 + 5 * (tour % 7));
    defile_page(*rendu, tour % 4 * 10, tour % 3 * 10);
    p->EvCommand(tour % 2 ? CM_PAGE_ZOOM_PLUS : CM_PAGE_ZOOM_MOINS);
    QApplication::processEvents();
  }
  p->EvCommand(CM_PAGE_ZOOM_PLUS);
  EXPECT_EQ(rendu->geometrie.zoom, 110) << "the zoom went through under the drawing lock";
  ASSERT_TRUE(p->CanClose());
  fenetre_fermee = true;
  delete p;
  essai.fenetre = nullptr;
  for (int k = 0; k < 50; ++k) QApplication::processEvents();
  fin = true;
  run.join();
  QApplication::processEvents();
  EXPECT_GT(dessins.load(), 0);
  EXPECT_EQ(dessins_apres_fermeture.load(), 0) << "nothing is drawn into a closed window's buffer";
  EXPECT_TRUE(rendu->tampon->dead());
  projet().etat = etat_run::edition;
}
