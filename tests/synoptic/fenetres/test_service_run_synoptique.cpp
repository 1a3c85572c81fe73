#include "synoptic/fenetres/service_run_synoptique.h"

#include <QApplication>
#include <QMouseEvent>
#include <chrono>
#include <thread>

#include "platform/qt/back_buffer.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/services_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/tache_run.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/menus/commandes.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/synoptic/fenetres/page_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// The program starts without a project name, so on its default project beside it.
class RunProjetDefaut : public FenetreTest {
 protected:
  std::vector<std::string> arguments() override {
    EXPECT_TRUE(ecrit_projet_defaut((dossier / nom_projet_defaut).string()));
    return {};
  }
  void SetUp() override {
    services_avant = services;
    installe_service_synoptique();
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
    FenetreTest::TearDown();
    services = services_avant;
    installe_etat_objet(nullptr);
  }
  uint32_t pixel(int x, int y) {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    return passe ? platform::to_colorref(passe.image().pixelColor(x, y)) : 0xFFFFFFFF;
  }
  // A button of the mouse at a point of the page (back-buffer coordinates).
  void souris(QEvent::Type genre, int x, int y) {
    const float e = page->rendu().geometrie.echelle;
    const QPointF p(x / e, y / e);
    QMouseEvent m(genre, p, page->surface()->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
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
    fenetre_principale->show();
    QApplication::processEvents();
    fenetre_principale->affiche_vue(vue_page_synoptique(0));
    QApplication::processEvents();
    page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
    page_de_la_vue = true;
  }
  // The title's pixels in the back buffer.
  QImage titre() {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    return passe ? passe.image().copy(20, 6, 720, 32) : QImage();
  }

  services_run services_avant;
  page_ima* page = nullptr;
  bool page_de_la_vue = false;
};

TEST_F(RunProjetDefaut, AClickOnTheSelectorForcesItAndStartLightsTheRunLamp) {
  using namespace usine;
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "EV0_APPELS.SIM") << "the default project is open";
  ouvre_page();

  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  ASSERT_TRUE(attend([] { return run().pages_affichees[0] == 0; })) << "the run thread drew the page";
  EXPECT_TRUE(attend([&] { return pixel(620, 378) == 0x606060u; })) << "the RUN lamp is off";

  // The selector is a switch: the next cycle inverts its variable and forces it.
  souris(QEvent::MouseButtonPress, 825, 466);
  souris(QEvent::MouseButtonRelease, 825, 466);
  EXPECT_TRUE(attend([] { return fiche_projet(ENTREE, SELECTEUR_CONTINU).courante() == 1; }));
  EXPECT_EQ(fiche_projet(ENTREE, SELECTEUR_CONTINU).forcage(), 1);

  // START holds its input while the button is down; the latch keeps the lamp lit.
  souris(QEvent::MouseButtonPress, 645, 466);
  EXPECT_TRUE(attend([] { return fiche_projet(ENTREE, BOUTON_MARCHE).courante() == 1; }));
  EXPECT_TRUE(attend([] { return fiche_projet(SORTIE, LAMPE_MARCHE).courante() == 1; }));
  souris(QEvent::MouseButtonRelease, 645, 466);
  EXPECT_TRUE(attend([] { return fiche_projet(ENTREE, BOUTON_MARCHE).courante() == 0; }));
  EXPECT_EQ(fiche_projet(ENTREE, BOUTON_MARCHE).forcage(), 0);
  EXPECT_TRUE(attend([&] { return pixel(620, 378) == 0x00C000u; })) << "the RUN lamp lights";
  // The gauge follows the level the plant computes.
  EXPECT_TRUE(attend([&] { return page->rendu().etat.copies[OBJET_JAUGE_NIVEAU].valeur_1() > 1.0f; }));
}

// Labels switched to another language of the dictionary are drawn on a page
// drawn again whole, while editing and while running: the hollow texts do not keep
// the old words under the new ones.
TEST_F(RunProjetDefaut, ALanguageSwitchDrawsTheWholePageAgain) {
  using namespace usine;
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "EV0_APPELS.SIM");
  ouvre_page_vue();
  ASSERT_NE(page, nullptr);
  const QImage anglais = titre();
  ASSERT_FALSE(anglais.isNull());

  fenetre_principale->EvCommand(CM_LANGUE_0 + 1);
  EXPECT_EQ(page->rendu().etat.copies[OBJET_TEXTE_POMPE].libelle(), u"Pompe");
  EXPECT_NE(titre(), anglais);
  fenetre_principale->EvCommand(CM_LANGUE_0);
  EXPECT_EQ(page->rendu().etat.copies[OBJET_TEXTE_POMPE].libelle(), u"Pump");
  EXPECT_EQ(titre(), anglais) << "there and back gives the same pixels";

  // Run closes the views and opens the page again in a window of its own.
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche && run().pages_affichees[0] == 0; }));
  page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  ASSERT_NE(page, nullptr);
  fenetre_principale->EvCommand(CM_LANGUE_0 + 1);
  EXPECT_TRUE(attend([&] { return page->rendu().etat.copies[OBJET_TEXTE_POMPE].libelle() == u"Pompe"; }))
      << "the run thread draws the page again";
  fenetre_principale->EvCommand(CM_LANGUE_0);
  EXPECT_TRUE(attend([&] { return page->rendu().etat.copies[OBJET_TEXTE_POMPE].libelle() == u"Pump"; }));
  EXPECT_TRUE(attend([&] { return titre() == anglais; }));
}

struct horloge_fixe : horloge_run {
  uint32_t t = 1000;
  uint32_t lecture_ms() override { return t; }
  void attend_lecture(uint32_t) override {}
};

// The page drawn in the first cycle of a run does not count as the first cycle's time.
TEST(ServiceRunSynoptique, TheFirstDrawingOfARunIsNotCountedAsRunTime) {
  page_essai essai;
  auto dico = std::make_unique<dictionnaire>();
  remplit_projet_defaut(projet().bloc, *dico);
  tables_vers_projet();
  const services_run avant = services;
  installe_service_synoptique();
  essai.ouvre(420, 260);
  page_synoptique_montree(essai.fenetre->rendu_partage());
  horloge_fixe horloge;
  installe_horloge(&horloge);
  temps_raz();
  projet().etat = etat_run::en_marche;

  horloge.t += 250;  // the run's start and the first drawing
  run().cycle_programmes.compteur_cycles = 1;
  run().demandes_redessin[0] = 1;
  services.redessins();
  EXPECT_EQ(temps_ms(), 0u);
  EXPECT_EQ(run().pages_affichees[0], 0);

  horloge.t += 40;
  run().cycle_programmes.compteur_cycles = 2;
  run().demandes_redessin[0] = 1;
  services.redessins();
  EXPECT_EQ(temps_ms(), 40u) << "later drawings are run time";

  page_synoptique_montree(nullptr);
  installe_horloge(nullptr);
  services = avant;
  installe_etat_objet(nullptr);
  run_neuf();
  projet_neuf();
}

}  // namespace
