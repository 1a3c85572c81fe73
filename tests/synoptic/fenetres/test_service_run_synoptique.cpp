#include "synoptic/fenetres/service_run_synoptique.h"

#include <QApplication>
#include <QMouseEvent>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <thread>

#include "platform/qt/back_buffer.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/tache_run.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/journal/message_journal.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/menus/commandes.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/releve_partage.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/shell/journal/releve_journal.h"
#include "tests/synoptic/fenetres/page_essai.h"
#include "tests/synoptic/fenetres/run_projet_defaut.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"
#include "enregistrements/entete_projet.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/rendu/formats_ecran.h"

namespace {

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
  EXPECT_TRUE(attend([&] { return vue(ENTREE, SELECTEUR_CONTINU) == 1; }));
  EXPECT_EQ(forcage_vu(ENTREE, SELECTEUR_CONTINU), 1);

  // START holds its input while the button is down; the latch keeps the lamp lit.
  souris(QEvent::MouseButtonPress, 645, 466);
  EXPECT_TRUE(attend([&] { return vue(ENTREE, BOUTON_MARCHE) == 1; }));
  EXPECT_TRUE(attend([&] { return vue(SORTIE, LAMPE_MARCHE) == 1; }));
  souris(QEvent::MouseButtonRelease, 645, 466);
  EXPECT_TRUE(attend([&] { return vue(ENTREE, BOUTON_MARCHE) == 0; }));
  EXPECT_TRUE(attend([&] { return forcage_vu(ENTREE, BOUTON_MARCHE) == 0; }));
  EXPECT_TRUE(attend([&] { return pixel(620, 378) == 0x00C000u; })) << "the RUN lamp lights";
  // The gauge follows the level the plant computes.
  EXPECT_TRUE(attend([&] { return copie(OBJET_JAUGE_NIVEAU).valeur_1() > 1.0f; }));
}

// Browsing the demo with its page buttons, as a user clicks them: each page shows
// once its button is released, and nothing stays forced (a forced variable stays
// in the saved project).
TEST_F(RunProjetDefaut, ThePageButtonsBrowseWithoutForcing) {
  using namespace usine;
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "EV0_APPELS.SIM");
  ouvre_page_vue();
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche && run().pages_affichees[0] == 0; }));
  page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  ASSERT_NE(page, nullptr);

  struct bouton {
    int x, y, bit, vers;
  };
  for (const bouton& b : {bouton{110, 536, VOIR_COURBES, PAGE_COURBES}, bouton{110, 466, VOIR_USINE, PAGE_USINE}}) {
    souris(QEvent::MouseButtonPress, b.x, b.y);
    EXPECT_TRUE(attend([&] { return vue(BIT, b.bit) == 1; })) << "held while the button is down";
    souris(QEvent::MouseButtonRelease, b.x, b.y);
    EXPECT_TRUE(attend([&] { return run().pages_affichees[0] == b.vers; })) << "the page shows";
    EXPECT_TRUE(attend([&] { return vue(BIT, b.bit) == 0 && forcage_vu(BIT, b.bit) == 0; }));
    EXPECT_EQ(projet().nombre_forcages.load(), 0) << "nothing stays forced";
  }
}

// A page shown while a push button is held (a program's page request, the
// navigator) releases the button: its variable does not stay forced.
TEST_F(RunProjetDefaut, AButtonHeldAcrossAPageChangeIsReleased) {
  using namespace usine;
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "EV0_APPELS.SIM");
  ouvre_page_vue();
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche && run().pages_affichees[0] == 0; }));
  page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  ASSERT_NE(page, nullptr);

  souris(QEvent::MouseButtonPress, 645, 466);
  ASSERT_TRUE(attend([&] { return vue(ENTREE, BOUTON_MARCHE) == 1 && forcage_vu(ENTREE, BOUTON_MARCHE) == 1; }));
  fenetre_principale->affiche_vue(vue_page_synoptique(PAGE_COURBES));
  EXPECT_TRUE(attend([&] { return vue(ENTREE, BOUTON_MARCHE) == 0 && forcage_vu(ENTREE, BOUTON_MARCHE) == 0; }));
  souris(QEvent::MouseButtonRelease, 645, 466);
  EXPECT_TRUE(attend([] { return projet().nombre_forcages.load() == 0; })) << "nothing stays forced";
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
  EXPECT_TRUE(attend([&] { return copie(OBJET_TEXTE_POMPE).libelle() == u"Pompe"; }))
      << "the run thread draws the page again";
  fenetre_principale->EvCommand(CM_LANGUE_0);
  EXPECT_TRUE(attend([&] { return copie(OBJET_TEXTE_POMPE).libelle() == u"Pump"; }));
  EXPECT_TRUE(attend([&] { return titre() == anglais; }));
}

// "Animations = Page" with a screen format fits the page to the view area from
// the first Run on; Stop brings the edit state's page back at 100 % with its
// page-size frame, and the next Run fits the page again.
TEST_F(RunProjetDefaut, RunWithAnimationsPageFitsThePageAndStopBringsTheEditFrameBack) {
  ASSERT_NO_FATAL_FAILURE(ouvre_page_format_ecran());
  const QSize vue = fenetre_principale->rect_vues_ecran().size();
  const float attendue = echelle_ajustee({800, 600}, vue.width(), vue.height());
  ASSERT_NE(attendue, 1.0f) << "the view area differs from the format";
  // The frame's bottom line, in the default line colour, below the objects.
  const uint32_t trait = page->rendu().etat.couleur_trait_defaut;
  EXPECT_EQ(pixel(400, 600), trait) << "the edit state's page-size frame";

  auto page_vue = [this] { return dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data()); };
  for (int tour = 0; tour < 2; ++tour) {
    if (tour == 0) fenetre_principale->timers().advance(250);  // the default project runs at start
    else fenetre_principale->EvCommand(CM_RUN);
    ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche && run().pages_affichees[0] == 0; }))
        << "run " << tour;
    page = page_vue();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rendu().geometrie.echelle, attendue) << "run " << tour << " fits the page";
    EXPECT_EQ(mode_animation.load(), 1);

    fenetre_principale->EvCommand(CM_STOP);
    ASSERT_TRUE(attend([] { return projet().etat == etat_run::edition; })) << "stop " << tour;
    EXPECT_EQ(mode_animation.load(), 0) << "the run's strategy ends with its thread";
    page = page_vue();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->rendu().geometrie.echelle, 1.0f) << "stop " << tour << ": the edit state shows 100 %";
    EXPECT_EQ(pixel(400, 600), trait) << "stop " << tour << ": the frame is drawn again";
  }
}

// A Run whose thread cannot start (the system has none to give) ends at once:
// the run's drawing strategy goes with it, and the edited page shows its
// page-size frame again; the next Run starts as usual.
TEST_F(RunProjetDefaut, ARunWhoseThreadCannotStartGivesTheEditPageItsFrameBack) {
  ASSERT_NO_FATAL_FAILURE(ouvre_page_format_ecran());
  const uint32_t trait = page->rendu().etat.couleur_trait_defaut;
  ASSERT_EQ(pixel(400, 600), trait) << "the edit state's page-size frame";

  releve_journal journal;
  journal.installe();
  fil_run_refus_essai([] { return true; });
  fenetre_principale->EvCommand(CM_RUN);
  fil_run_refus_essai(nullptr);
  installe_temoin_journal(nullptr);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_FALSE(fil_run_existe());
  EXPECT_TRUE(journal.contient("Runtime Start Error"));
  EXPECT_EQ(mode_animation.load(), 0) << "no run strategy without a run";
  EXPECT_EQ(fenetre_principale->menu_affiche(), MENU_STP) << "the edit state's menus, where Run is";
  page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  ASSERT_NE(page, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(pixel(400, 600), trait) << "the frame is drawn again";

  fenetre_principale->EvCommand(CM_RUN);
  EXPECT_TRUE(attend([] { return projet().etat == etat_run::en_marche && run().pages_affichees[0] == 0; }));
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
  liaisons_run().redessins();
  EXPECT_EQ(temps_ms(), 0u);
  EXPECT_EQ(run().pages_affichees[0], 0);

  horloge.t += 40;
  run().cycle_programmes.compteur_cycles = 2;
  run().demandes_redessin[0] = 1;
  liaisons_run().redessins();
  EXPECT_EQ(temps_ms(), 40u) << "later drawings are run time";

  page_synoptique_montree(nullptr);
  installe_horloge(nullptr);
  desinstalle_table("liaisons_run");
  liaisons_rendu().anime_objet = nullptr;
  run_neuf();
  projet_neuf();
}

}  // namespace

namespace {

void touche_page(QWidget* w, int cle, Qt::KeyboardModifiers m) {
  QKeyEvent appui(QEvent::KeyPress, cle, m), relache(QEvent::KeyRelease, cle, m);
  QApplication::sendEvent(w, &appui);
  QApplication::sendEvent(w, &relache);
  // The modifiers go up after the key: the next click is a plain one.
  QKeyEvent modificateurs(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(w, &modificateurs);
}

// The keys that a Linux desktop passes through reset the forcings and ask an App Init,
// as Ctrl+Alt+F9 and Ctrl+Alt+F5 do where they arrive.
TEST_F(RunProjetDefaut, AltShiftF9ResetsTheForcingsAndAltShiftF5InitialisesTheApplication) {
  using namespace usine;
  // The cycle that takes the App Init journals it among its commands and
  // initialises after them (every forcing reset): the init is over once that
  // cycle's animation step has ended, and only then may the next click come.
  releve_partage<uint64_t> pas_a_l_init;
  installe_temoin_journal([pas_a_l_init, v = variables](const char* t, const char*, int) {
    if (std::string_view(t) == "Init Appli") pas_a_l_init.ajoute(v.pas());
  });
  struct retire_temoin {
    ~retire_temoin() { installe_temoin_journal(nullptr); }
  } retire;
  fenetre_principale->timers().advance(250);
  ouvre_page();
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  ASSERT_TRUE(attend([] { return run().pages_affichees[0] == 0; }));
  const struct {
    const char* touches;
    Qt::KeyboardModifiers m;
  } claviers[] = {{"Alt+Shift", Qt::AltModifier | Qt::ShiftModifier}, {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier}};
  for (const auto& c : claviers) {
    SCOPED_TRACE(c.touches);
    // The selector is a switch: a click forces it.
    souris(QEvent::MouseButtonPress, 825, 466);
    souris(QEvent::MouseButtonRelease, 825, 466);
    ASSERT_TRUE(attend([&] { return forcage_vu(ENTREE, SELECTEUR_CONTINU) == 1; }));
    touche_page(page, Qt::Key_F9, c.m);
    EXPECT_TRUE(attend([&] { return forcage_vu(ENTREE, SELECTEUR_CONTINU) == 0; })) << "F9 resets the forcings";
    EXPECT_TRUE(attend([] { return projet().nombre_forcages == 0; }));
    pas_a_l_init.vide();
    touche_page(page, Qt::Key_F5, c.m);
    EXPECT_TRUE(attend([&] {
      const std::vector<uint64_t> p = pas_a_l_init.lignes();
      return !p.empty() && variables.pas() > p.back();
    })) << "F5 asks an App Init, done in the cycle that takes it";
  }
}

}  // namespace
