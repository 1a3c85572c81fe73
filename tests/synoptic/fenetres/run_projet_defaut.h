#pragma once
// The program started on its default project, with the synoptic steps of the
// run cycle and a page window the test opens (on its own or through the view
// dispatcher). The test reads the variables as the run thread hands them over
// (variables_vues), never what that thread is writing.
#include <QApplication>
#include <QMouseEvent>
#include <chrono>
#include <thread>
#include "platform/qt/back_buffer.h"
#include "enregistrements/entete_projet.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/tache_run.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/menus/commandes.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/runtime/run/variables_vues.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/synoptic/fenetres/page_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"
#include "synoptic/fenetres/service_run_synoptique.h"
#include "synoptic/rendu/contexte_rendu.h"

// The program starts without a project name, so on its default project beside it.
class RunProjetDefaut : public FenetreTest {
 protected:
  std::vector<std::string> arguments() override {
    EXPECT_TRUE(ecrit_projet_defaut((dossier / nom_projet_defaut).string()));
    return {};
  }
  void SetUp() override {
    installe_service_synoptique();
    suit_variables();
    FenetreTest::SetUp();
    run().attente_fin_ms = 0;
    donne_verrou_dessin();
  }
  void TearDown() override {
    if (projet().etat == etat_run::en_marche) fenetre_principale->EvCommand(CM_STOP);
    page_synoptique_montree(nullptr);
    if (page && !page_de_la_vue) {
      page->CanClose();
      delete page;
    }
    // The window of the view goes with the main window; the dispatcher forgets its kind.
    if (page_de_la_vue) efface_enregistrements_vues();
    run().attente_fin_ms = 500;
    ferme_session();
    FenetreTest::TearDown();
    desinstalle_table("liaisons_run");
    liaisons_rendu().anime_objet = nullptr;
  }
  // The page window's registration installs the animation again: it is followed again after it.
  void suit_variables() { variables.suit(); }
  uint32_t pixel(int x, int y) {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    return passe ? platform::to_colorref(passe.image().pixelColor(x, y)) : 0xFFFFFFFF;
  }
  // A button of the mouse at a point of the page (back-buffer coordinates). The
  // test holds the drawing while it sends: a press that cannot see the page within
  // its bound is dropped, and a loaded machine's run thread can draw that long.
  void souris(QEvent::Type genre, int x, int y) {
    const float e = page->rendu().geometrie.echelle;
    const QPointF p(x / e, y / e);
    QMouseEvent m(genre, p, page->surface()->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::seconds(60));
    ASSERT_TRUE(passe) << "the page's drawing never let go";
    QApplication::sendEvent(page->surface(), &m);
  }

  // The page window over the default project's first page, shown to the run thread.
  void ouvre_page() {
    page = new page_ima(nullptr, projet().verrou_dessin);
    page->resize(900, 600);
    page->show();
    QApplication::processEvents();
    page->SetupWindow();
    page->montre_page(0);
    QApplication::processEvents();
    page_synoptique_montree(page->rendu_partage());
  }
  // The page as the navigator opens it: through the view dispatcher, into the view area.
  void ouvre_page_vue() {
    enregistre_page_ima();
    suit_variables();
    fenetre_principale->show();
    QApplication::processEvents();
    fenetre_principale->affiche_vue(vue_page_synoptique(0));
    QApplication::processEvents();
    page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
    page_de_la_vue = true;
  }
  // The default project open with "Animations = Page" and the 800 x 600 screen
  // format, which a Run fits to the view area; its first page in the view.
  void ouvre_page_format_ecran() {
    fenetre_principale->timers().advance(250);
    ASSERT_EQ(projet().nom, "EV0_APPELS.SIM");
    entete(projet().bloc).animations(10);
    entete(projet().bloc).limites_ecran(1);
    ouvre_page_vue();
    ASSERT_NE(page, nullptr);
  }
  // The title's pixels in the back buffer.
  QImage titre() {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    return passe ? passe.image().copy(20, 6, 720, 32) : QImage();
  }

  // A variable as the run thread last saw it.
  int32_t vue(int type, int i) const { return variables.courante(type, i); }
  int32_t forcage_vu(int type, int i) const { return variables.forcage(type, i); }
  // A working copy of the page, read under the drawing lock (the run thread animates them).
  objet_ima_dyn copie(int i) {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    return passe ? page->rendu().etat.copies[i] : objet_ima_dyn{};
  }

  page_ima* page = nullptr;
  bool page_de_la_vue = false;
  variables_vues variables;
};
