/*
 * Checks the GRAFCET page window together with the run side and the main window. A chart runs
 * cycle by cycle on a virtual clock while the run thread redraws the shown page. Other tests cover
 * a closed window whose shared render buffer dies, a run redraw that closes an open instruction
 * dialog, the navigator reusing one window, and a save forced in the middle of a drag.
 * ServiceRunGrafcet sets up the run tables, a period of 10 and the clock before each test and
 * removes them in reverse order. OuvertureGrafcet works through the main window's view slots
 * instead.
 */
#include "editors/grafcet/fenetres/enregistre_page_graphe.h"

#include <QPointer>

#include "editors/grafcet/fenetres/menus_grafcet.h"
#include "editors/ladder/instruction_ladder.h"
#include "editors/ladder/liaisons_ladder.h"
#include "enregistrements/entete_projet.h"
#include "runtime/grafcet/index_etapes.h"
#include "runtime/grafcet/redessin_etapes.h"
#include "runtime/grafcet/situation_initiale.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/installation_run.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/tache_run.h"
#include "runtime/run/variables_run.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/liaisons_projet.h"
#include "tests/editors/grafcet/fenetres/graphe_essai.h"
#include "tests/runtime/run/horloge_virtuelle.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

// A chart run cycle by cycle on a virtual clock, its window shown.
class ServiceRunGrafcet : public GrapheEssai {
 protected:
  void SetUp() override {
    GrapheEssai::SetUp();
    // Any earlier run bindings are removed before run_installe sets them up again.
    desinstalle_table("liaisons_run");
    run_installe();
    enregistre_page_graphe();
    installe_horloge(&horloge);
    entete(projet().bloc).periode(10);
    run().attente_fin_ms = 0;
    tables_run_raz();
  }
  void TearDown() override {
    // The shown window is cleared before the run task quits and the clock is removed. The project
    // is left in its edit state.
    grafcet_montre(nullptr);
    quitte_tache_run();
    installe_horloge(nullptr);
    desinstalle_table("liaisons_run");
    efface_enregistrements_vues();
    projet().etat = etat_run::edition;
    GrapheEssai::TearDown();
  }
  // One run cycle: execute the programs, then keep the cycle's rhythm on the virtual clock.
  void cycle() {
    cycle_execute();
    cycle_rythme();
  }
  // Inside a step's frame (and an initial step's outer frame), away from its number.
  uint32_t fond_etape(int x, int y) { return pixel(coin(x, y).x + 2, coin(x, y).y + 20); }

  horloge_virtuelle horloge;
};

}  // namespace

// The chart is an initial step 0, a transition on bit 10, step 1, a transition on bit 11, then a
// jump back to 0. Steps 0 and 1 are at (1, 1) and (1, 3).
TEST_F(ServiceRunGrafcet, AStepTurnsGreenWithinTwoCyclesOfBecomingActive) {
  etape(0, 1, 1, 0, true);
  transition(0, 1, 2, BIT, 10);
  etape(0, 1, 3, 1);
  transition(0, 1, 4, BIT, 11);
  saut(0, 1, 5, 0);
  // The start order used here: the project enters its start state, variables and programs are
  // prepared, and step indexes and the initial situation are built before the task starts.
  projet().etat = etat_run::demarrage;
  variables_prepare_run(false, nullptr);
  programmes_prepare_run();
  grafcet_index();
  grafcet_init();
  page_graphe& p = ouvre();
  // Makes this window the one the run thread draws.
  grafcet_montre(p.rendu_partage());
  EXPECT_EQ(p.menu()->resource(), "MENU_VISUDYN");
  tache_demarre();
  ASSERT_EQ(projet().etat.load(), etat_run::en_marche);
  EXPECT_GT(run().demandes_redessin[3].load(), 0) << "the window asked the run thread for its page";

  // The first cycle handles the window's pending request and leaves no page marked as shown.
  cycle();
  EXPECT_EQ(run().demandes_redessin[3].load(), 0);
  EXPECT_EQ(run().pages_affichees[3].load(), 0);
  const uint32_t vert = programme().palette[L_GREEN];
  EXPECT_EQ(fond_etape(1, 1), vert) << "the initial step is active";
  EXPECT_EQ(fond_etape(1, 3), 0xFFFFFFu);
  EXPECT_EQ(pixel(coin(1, 1).x, coin(1, 1).y + 5), 0xFFFFFFu) << "no grid while running";

  fiche_acces(BIT, 10)->courante(1);
  int cycles = 0;
  // Waits at most 5 cycles for bit 10 to fire the transition into step 1.
  while (fiche_acces(ETAPE, 1)->courante() == 0 && cycles < 5) {
    cycle();
    ++cycles;
  }
  ASSERT_EQ(fiche_acces(ETAPE, 1)->courante(), 1) << "the transition fired";
  int apres = 0;
  // Counts the cycles between the step becoming active and its fill turning green; the check below
  // allows at most 2.
  while (fond_etape(1, 3) != vert && apres < 5) {
    cycle();
    ++apres;
  }
  EXPECT_LE(apres, 2) << "green within two cycles of becoming active";
  EXPECT_EQ(fond_etape(1, 3), vert);
  EXPECT_EQ(fond_etape(1, 1), 0xFFFFFFu) << "the step left is white again";

  // The GUI thread shows what the run thread drew.
  QApplication::processEvents();
  // The GUI side shows the frame that the run side drew.
  const QImage vue = p.surface()->grab().toImage();
  EXPECT_EQ(platform::to_colorref(vue.pixelColor(coin(1, 3).x + 2, coin(1, 3).y + 20)), vert);
}

TEST_F(ServiceRunGrafcet, AClosedWindowIsNoLongerDrawn) {
  etape(0, 1, 1, 0, true);
  projet().etat = etat_run::en_marche;
  page_graphe& p = ouvre();
  grafcet_montre(p.rendu_partage());
  // A copy of the shared render is kept so its buffer can still be checked after the window is
  // deleted.
  std::shared_ptr<rendu_grafcet> r = p.rendu_partage();
  ASSERT_TRUE(p.CanClose());
  // Deleting the fixture's window closes it, which also clears the shown window.
  delete fenetre;
  fenetre = nullptr;
  EXPECT_EQ(grafcet_montre(), nullptr);
  run().demandes_redessin[3] = 1;
  liaisons_run().redessin_grafcet();
  // A redraw asked for after the close finds the buffer dead.
  EXPECT_TRUE(r->tampon->dead());
  redessine_etape(0);  // a mark on a closed window is harmless
}

TEST_F(ServiceRunGrafcet, TheRunsRedrawOfTheShownPageClosesAnOpenInstructionDialog) {
  etape(0, 1, 1, 0, true);
  projet().etat = etat_run::en_marche;
  page_graphe& p = ouvre();
  grafcet_montre(p.rendu_partage());
  int fermetures = 0;
  liaisons_ladder().ferme_dialogue_instruction = [&] { ++fermetures; };
  dialogue_lad_ouvert = 1800;
  // No redraw is pending, so this call closes nothing.
  run().demandes_redessin[3] = 0;
  liaisons_run().redessin_grafcet();
  EXPECT_EQ(fermetures, 0) << "only a redraw of the page closes it";
  // With a redraw pending and a dialog marked open, the hook runs once.
  run().demandes_redessin[3] = 1;
  liaisons_run().redessin_grafcet();
  EXPECT_EQ(fermetures, 1);
  dialogue_lad_ouvert = -1;
  run().demandes_redessin[3] = 1;
  liaisons_run().redessin_grafcet();
  EXPECT_EQ(fermetures, 1) << "no dialog open, nothing to close";
  liaisons_ladder().ferme_dialogue_instruction = nullptr;
}

namespace {

// Opens chart pages through the main window's view slot, as the navigator does.
class OuvertureGrafcet : public FenetreTest {
 protected:
  // The main window's chart window on page `page`, with a continuation in cell
  // (x, y) of it.
  page_graphe* montre_page(int page, int x, int y) {
    donne_verrou_dessin();
    enregistre_page_graphe();
    // The continuation is placed before the window opens, so the window's first drawing already
    // holds it.
    case_bloc(projet().bloc, page, x, y).nature(CASE_CONTINUATION);
    fenetre_principale->show();
    QApplication::processEvents();
    fenetre_principale->affiche_vue(vue_page_grafcet(page));
    QApplication::processEvents();
    return dynamic_cast<page_graphe*>(fenetre_principale->vues[vue_grafcet].data());
  }
  void TearDown() override {
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    grafcet_montre(nullptr);
  }
};

}  // namespace

TEST_F(OuvertureGrafcet, TheNavigatorsChartPagesOpenOneWindow) {
  ASSERT_TRUE(projet().bloc);
  page_graphe* p = montre_page(2, 4, 4);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->page(), 2);
  EXPECT_EQ(vue_active.load(), ACTIVE_GRAFCET);
  EXPECT_EQ(grafcet_montre(), p->rendu_partage()) << "the run thread draws this window";
  // The window's geometry must match the geometry computed from its own size.
  const geometrie_grafcet g = geometrie_vue(p->width(), p->height());
  EXPECT_EQ(p->geometrie().cote, g.cote);
  // Reads the back buffer, waiting up to 500 ms for it, at column 4's centre 2 pixels below row
  // 4's top. That point is on page 2's continuation line.
  auto noir = [&] {
    platform::BackBuffer::Pass passe(*p->rendu().tampon, std::chrono::milliseconds(500));
    return platform::to_colorref(passe.image().pixelColor(gauche_colonne(g, 4) + g.cote / 2, haut_rangee(g, 4) + 2));
  };
  EXPECT_EQ(noir(), 0x000000u) << "page 2's continuation";
  EXPECT_EQ(lit_gadget(gadget_etat).texte.substr(0, 8), "Grafcet ");

  // View 601 brings page 0 into the same window, as the checks below show.
  fenetre_principale->affiche_vue(601);
  QApplication::processEvents();
  EXPECT_EQ(fenetre_principale->vues[vue_grafcet].data(), p) << "the same window shows page 0";
  EXPECT_EQ(p->page(), 0);
  EXPECT_NE(noir(), 0x000000u);

  // QPointer turns null when the window is deleted, so the check below sees the deletion without
  // touching freed memory.
  QPointer<page_graphe> garde(p);
  p->EvCommand(CM_GRF_FERMER);
  QApplication::processEvents();
  EXPECT_EQ(fenetre_principale->vues[vue_grafcet].data(), nullptr);
  EXPECT_TRUE(garde.isNull()) << "the window is gone";
}

// An end the program does not choose (and Save) keeps what closing the window
// would: a move dragged and not dropped puts its cells back on their page. The
// window stays open and usable, nothing is asked, and the page is drawn again
// only once the event loop runs (with the display gone, never).
TEST_F(OuvertureGrafcet, AnEndKeepsTheCellsOfAMoveBeingDraggedWithTheWindowOpen) {
  ASSERT_TRUE(projet().bloc);
  page_graphe* p = montre_page(0, 2, 2);
  ASSERT_NE(p, nullptr);
  const geometrie_grafcet& g = p->geometrie();
  // Sends a left-button event at the centre of cell (x, y) straight to the drawing surface. On
  // release no button is held.
  auto souris = [&](QEvent::Type genre, int x, int y) {
    const QPointF q(gauche_colonne(g, x) + g.cote / 2, haut_rangee(g, y) + g.cote / 2);
    QMouseEvent m(genre, q, p->surface()->mapToGlobal(q), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p->surface(), &m);
  };
  auto noir = [&] {
    platform::BackBuffer::Pass passe(*p->rendu().tampon, std::chrono::milliseconds(500));
    return platform::to_colorref(passe.image().pixelColor(gauche_colonne(g, 2) + g.cote / 2, haut_rangee(g, 2) + 2)) ==
           0x000000u;
  };
  // A click selects the cell, a press on it cuts it and the drag goes on over (5, 5).
  souris(QEvent::MouseButtonPress, 2, 2);
  souris(QEvent::MouseButtonRelease, 2, 2);
  souris(QEvent::MouseButtonPress, 2, 2);
  souris(QEvent::MouseMove, 5, 5);
  ASSERT_EQ(case_bloc(projet().bloc, 0, 2, 2).nature(), CASE_VIDE) << "the move cut its cell";
  ASSERT_FALSE(noir());

  // Runs the end-of-program save path while the cut cell is still being dragged.
  liaisons_projet().garde_saisies();
  EXPECT_EQ(case_bloc(projet().bloc, 0, 2, 2).nature(), CASE_CONTINUATION);
  EXPECT_EQ(case_bloc(projet().bloc, 0, 5, 5).nature(), CASE_VIDE);
  EXPECT_EQ(fenetre_principale->vues[vue_grafcet].data(), p);
  EXPECT_EQ(fenetre_principale->vues_ouvertes[vue_grafcet], 1);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The save puts the cells back but does not redraw the page.
  EXPECT_FALSE(noir()) << "nothing drawn while the end saves";

  // The release that comes after lands nothing; the page is drawn again.
  souris(QEvent::MouseButtonRelease, 5, 5);
  // The event loop lets the deferred redraw run, and only then does the continuation show.
  QApplication::processEvents();
  EXPECT_EQ(case_bloc(projet().bloc, 0, 2, 2).nature(), CASE_CONTINUATION);
  EXPECT_EQ(case_bloc(projet().bloc, 0, 5, 5).nature(), CASE_VIDE);
  EXPECT_TRUE(noir());
}
