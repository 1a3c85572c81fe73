#include "synoptic/fenetres/service_run_synoptique.h"

#include <QApplication>
#include <atomic>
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
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "tests/synoptic/fenetres/page_essai.h"
#include "tests/synoptic/fenetres/run_projet_defaut.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

TEST_F(RunProjetDefaut, AClickOnTheSwitchChangesItsVariableAndTheLampLights) {
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "EV0_APPELS.SIM") << "the default project is open";
  page = new page_ima(nullptr, projet().verrou_dessin);
  page->resize(420, 290);
  page->show();
  QApplication::processEvents();
  page->SetupWindow();
  page->montre_page(0);
  QApplication::processEvents();
  page_synoptique_montree(page->rendu_partage());

  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  ASSERT_TRUE(attend([] { return run().pages_affichees[0] == 0; })) << "the run thread drew the page";
  EXPECT_TRUE(attend([&] { return pixel(170, 48) == 0x808080u; })) << "the lamp is off";
  EXPECT_EQ(vue(BIT, BIT_MARCHE), 0);
  // The clock value follows the tenths of a second of the run.
  EXPECT_TRUE(attend([&] {
    // The run thread animates the copies: they are read under the drawing lock.
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    return passe && page->rendu().etat.copies[OBJET_HORLOGE].valeur_1() >= 1.0f;
  }));

  souris(QEvent::MouseButtonPress, 70, 70);
  souris(QEvent::MouseButtonRelease, 70, 70);
  EXPECT_TRUE(attend([&] { return vue(BIT, BIT_MARCHE) == 1; })) << "the next cycle inverts it";
  EXPECT_EQ(forcage_vu(BIT, BIT_MARCHE), 1);
  EXPECT_TRUE(attend([&] { return vue(SORTIE, SORTIE_MARCHE) == 1; }));
  EXPECT_TRUE(attend([&] { return pixel(170, 48) == 0x00C000u; })) << "the lamp lights";

  // The push button holds its bit while the button is down.
  souris(QEvent::MouseButtonPress, 70, 160);
  EXPECT_TRUE(attend([&] { return vue(SORTIE, SORTIE_POUSSOIR) == 1; }));
  EXPECT_TRUE(attend([&] { return pixel(170, 138) == 0x00C000u; }));
  souris(QEvent::MouseButtonRelease, 70, 160);
  EXPECT_TRUE(attend([&] { return vue(SORTIE, SORTIE_POUSSOIR) == 0; }));
  EXPECT_TRUE(attend([&] { return forcage_vu(BIT, BIT_POUSSOIR) == 0; }));
  EXPECT_TRUE(attend([&] { return pixel(170, 138) == 0x808080u; }));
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
