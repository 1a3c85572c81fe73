/*
 * Tests the page window page_ima opened through page_essai. They check which menu resource
 * SetupWindow loads in the edit state, while running and in supervisor mode, and how the zoom
 * commands work, including the zoom kept in zoom_memorise across an accepted run. They check that
 * CanClose refuses while a dialog is open or the drawing lock is held, that a found object blinks
 * on the window's virtual-clock timer, that a faceplate request posted by the rendu reaches
 * liaisons_page_ima().boite, the status text in both languages, and context-menu ids. Each test
 * that changes a global (projet().etat, run().mode_superviseur, zoom_memorise, hooks,
 * translations) sets it back at its end.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QMenuBar>
#include <atomic>
#include <chrono>
#include <thread>

#include "synoptic/fenetres/liaisons_page_ima.h"
#include "page_essai.h"
#include "platform/bytes.h"
#include "platform/qt/application.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/traductions.h"
#include "enregistrements/entete_projet.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/menus_page.h"
#include "enregistrements/objet_ima_dyn.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Drawing function registered for type 104: it only draws a rectangle over the object's frame, so
// pixel checks inside and outside the frame show whether the object was drawn.
void rectangle_vert(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
}

// Returns an empty list when the window has no menu, as in supervisor mode, instead of
// dereferencing a null menu.
QStringList textes_menu(page_ima& p) {
  QStringList r;
  if (!p.menu()) return r;
  for (QAction* a : p.menu()->top()) r << a->text();
  return r;
}

}  // namespace

TEST(PageIma, MenusOfTheEditStateAndWhileRunning) {
  page_essai essai;
  page_ima& p = essai.ouvre();
  EXPECT_EQ(p.menu()->resource(), "MENU_I1");
  EXPECT_TRUE(textes_menu(p).contains("Zoom[+]"));
  ASSERT_NE(p.menu()->action(CM_PAGE_PROPRIETES), nullptr);
  EXPECT_EQ(p.menu()->action(CM_PAGE_PROPRIETES)->text(), "&Properties [F2]");
  projet().etat = etat_run::en_marche;
  // The menu resource is chosen when the window is set up, so each change of state or mode below
  // is followed by SetupWindow before the check.
  p.SetupWindow();
  EXPECT_EQ(p.menu()->resource(), "MENU_VISUDYN");
  // While running the page follows the run's Supervisor option, not the header's.
  entete(projet().bloc).mode_marche(0x20);
  p.SetupWindow();
  EXPECT_EQ(p.menu()->resource(), "MENU_VISUDYN");
  run().mode_superviseur = true;
  p.SetupWindow();
  // With the run's supervisor flag set, the expected menu is null, which is why textes_menu guards
  // against it.
  EXPECT_EQ(p.menu(), nullptr) << "the supervisor mode has no menu of its own";
  // Put back the run flag, the project state and the header's run mode so later tests start in the
  // edit state.
  run().mode_superviseur = false;
  projet().etat = etat_run::edition;
  entete(projet().bloc).mode_marche(0);
}

TEST(PageIma, ZoomCommandsAndTheZoomKeptAcrossRun) {
  page_essai essai;
  page_ima& p = essai.ouvre();
  p.EvCommand(CM_PAGE_ZOOM_PLUS);
  p.EvCommand(CM_PAGE_ZOOM_PLUS);
  // Two steps from 100 give 120, so each step adds 10; the scale is the inverse ratio, 100/120.
  EXPECT_EQ(p.rendu().geometrie.zoom, 120);
  EXPECT_FLOAT_EQ(p.rendu().geometrie.echelle, 100.0f / 120.0f);
  // In the run-accepted state, CanClose is expected to copy the window's zoom into zoom_memorise
  // before the views are reopened.
  projet().etat = etat_run::run_accepte;  // run accepted: the views close and open again
  ASSERT_TRUE(p.CanClose());
  EXPECT_EQ(zoom_memorise.load(), 120);
  delete essai.fenetre;
  // The window is deleted by hand and the pointer cleared, so the fixture does not keep pointing
  // at a freed window.
  essai.fenetre = nullptr;
  projet().etat = etat_run::edition;
  page_ima& q = essai.ouvre();
  EXPECT_EQ(q.rendu().geometrie.zoom, 120) << "a window set up in the edit state takes the kept zoom";
  // Reset the kept zoom so later windows open at 100.
  zoom_memorise = 100;
}

TEST(PageIma, ClosingIsRefusedWhileADialogOfTheWindowIsOpen) {
  page_essai essai;
  page_ima& p = essai.ouvre();
  QDialog d(&p);
  // The window is told a dialog of its own is open; CanClose must refuse and leave the back buffer
  // alive.
  p.dialogue_ouvert = &d;
  EXPECT_FALSE(p.CanClose());
  EXPECT_FALSE(p.rendu().tampon->dead());
  // Cleared before d is destroyed at the end of the scope, so the window never keeps a pointer to
  // a deleted dialog.
  p.dialogue_ouvert = nullptr;
}

// A drawing that holds the lock past the close's wait keeps the window open
// with its graphics layer; the close given again once the lock is free goes through.
TEST(PageIma, ClosingIsRefusedWhileTheDrawingLockCannotBeHad) {
  page_essai essai;
  page_ima& p = essai.ouvre();
  std::atomic<int> etape{0};
  std::thread dessin([&] {
    // Takes a drawing pass on the back buffer with a 500 ms wait. etape becomes 1 when the pass is
    // had and -1 when it is not, and the thread then holds the pass for as long as etape stays 1.
    platform::BackBuffer::Pass passe(*p.rendu().tampon, std::chrono::milliseconds(500));
    etape = passe ? 1 : -1;
    while (etape.load() == 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  });
  while (etape.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(etape.load(), 1);
  EXPECT_FALSE(p.CanClose());
  // A refused close must not tear down the graphics layer: the GDI+-ready flag and the graphics
  // thread both stay on.
  EXPECT_TRUE(p.rendu().gdip_pret.load());
  EXPECT_TRUE(p.rendu().graphique.started());
  EXPECT_FALSE(p.rendu().tampon->dead());
  // Setting 2 ends the thread's loop, which destroys the pass and frees the lock. Joining ensures
  // the lock is free before the second close.
  etape = 2;
  dessin.join();
  EXPECT_TRUE(p.CanClose());
  EXPECT_FALSE(p.rendu().graphique.started());
}

TEST(PageIma, AFoundObjectBlinksThreeTimesAndStaysMarked) {
  enregistre_dessin(104, 104, rectangle_vert);
  page_essai essai;
  // One object of type 104 spanning 10..50 on both axes, with fill 0x00FF00, so (30,30) is inside
  // it and (10,10) is on its corner.
  essai.objet(0, 104, 10, 10, 50, 50, 0, 0x00FF00);
  page_ima& p = essai.ouvre();
  p.timers().use_virtual_clock();
  p.rendu().etat.marques[0] = 1;
  p.clignotements = 6;
  // Mark 1 with six blinks pending, and timer 5000 armed every 500 ms on the virtual clock, so
  // each advance below fires it once.
  p.timers().arm(5000, 500);
  std::vector<int> marques;
  for (int k = 0; k < 8; ++k) {
    p.timers().advance(500);
    marques.push_back(p.rendu().etat.marques[0]);
    if (marques.back() == 2) {
      EXPECT_EQ(essai.pixel(30, 30), 0xFFFFFFu) << "hidden half-period";
    }
  }
  // Each of the first six ticks toggles the mark between 2 (hidden) and 1 while spending one
  // blink. The seventh and eighth ticks find no blink left and leave the mark at 1.
  EXPECT_EQ(marques, (std::vector<int>{2, 1, 2, 1, 2, 1, 1, 1}));
  // Once the blinks are spent, timer 5000 is expected to be disarmed, which period reports as -1.
  EXPECT_EQ(p.timers().period(5000), -1);
  EXPECT_EQ(essai.pixel(30, 30), 0x00FF00u);
  EXPECT_EQ(essai.pixel(10, 10), 0xFFFFFFu) << "the white selection square on a white page";
}

TEST(PageIma, FaceplateRequestOfTheRunSideBecomesAMessageOfTheWindow) {
  page_essai essai;
  page_ima& p = essai.ouvre();
  std::vector<std::pair<int, int>> recus;
  // The hook records each faceplate request delivered to the window thread.
  liaisons_page_ima().boite = [&](int objet, int ouvre) { recus.emplace_back(objet, ouvre); };
  platform::install_qt_gui_poster();
  // The rendu holds 7 + 1024 = 1031. A retrace must consume it (back to -1) and post a message
  // that arrives as object 7 with the open flag 1.
  p.rendu().demande_boite = 7 + 1024;
  retrace_page(p.rendu(), true);
  EXPECT_EQ(p.rendu().demande_boite.load(), -1);
  // The message goes through the Qt poster installed above, so it is delivered only when events
  // are processed.
  QApplication::processEvents();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0], std::make_pair(7, 1));
  liaisons_page_ima().boite = nullptr;
}

TEST(PageIma, StatusTextAndMenusOfTheFrenchBuild) {
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  std::recursive_timed_mutex verrou;
  // A drawing lock local to this test, cleared at the end before it goes out of scope.
  projet().verrou_dessin = &verrou;
  page_essai essai;
  // The page name is written into the project block before the window opens, so the status text
  // can show it.
  platform::put_text(adresse_nom_page_synoptique(projet().bloc, 0), taille_nom_page, "Cuve");
  page_ima& p = essai.ouvre();
  EXPECT_EQ(p.menu()->action(CM_PAGE_PROPRIETES)->text(), QString::fromUtf8("&Propriétés [F2]"));
  retrace_page(p.rendu(), true);
  QApplication::processEvents();
  // The retrace posts the status text, so events must be processed before the gadget is read; the
  // French string has two spaces where the English one has one.
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "Graphique  Cuve (100%)");
  retire_traductions();
  retrace_page(p.rendu(), true);
  QApplication::processEvents();
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "Graphic Cuve (100%)");
  projet().verrou_dessin = nullptr;
}

TEST(PageIma, ContextMenuItemsRunTheirMenuCommands) {
  page_essai essai;
  page_ima& p = essai.ouvre();
  int copies = 0;
  enregistre_commande_page(CM_PAGE_COPIER, [&](page_ima&) { ++copies; });
  // Context-menu id 20001 is answered by the same handler as CM_PAGE_COPIER, so both commands add
  // to copies, giving 2.
  EXPECT_TRUE(p.EvCommandEnable(20001));
  p.EvCommand(20001);
  p.EvCommand(CM_PAGE_COPIER);
  EXPECT_EQ(copies, 2);
  EXPECT_FALSE(p.EvCommandEnable(9999)) << "an id no command answers";
  // Unregisters the handler, since it captures the local counter.
  enregistre_commande_page(CM_PAGE_COPIER, nullptr);
}
