/*
 * Tests the synoptic page's hooks in a running project. The fixture builds a new project, shows
 * synoptic page 0 in a 1000x700 main window, keeps the page_ima it shows and marks the project as
 * running. TearDown sets the project back to editing and drops the recorder. One test checks that
 * avant_arret releases a push button still held into the command ring. The other checks that a
 * right click or the VisuDyn command opens the monitored-variable list, or the live day chart
 * while a recorder is started.
 */
#include "synoptic/fenetres/enregistre_page_ima.h"

#include <QApplication>
#include <QMouseEvent>

#include "platform/keys.h"
#include "runtime/fenetres/horodateur.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/run/run_en_cours.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/journal/horloge.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/listes/liste_var_dyn.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/commandes/objet_tenu.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/service_run_synoptique.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

class EnregistrePageIma : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
    efface_enregistrements_vues();
    enregistre_page_ima();
    enregistre_horodateur();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    projet().dossier = dossier.string();
    projet().fichier = "Usine.sim";
    projet().nom = "USINE.SIM";
    fenetre_principale->resize(1000, 700);
    fenetre_principale->place_vues();
    fenetre_principale->show();
    fenetre_principale->affiche_vue(vue_page_synoptique(0));
    QApplication::processEvents();
    // page is null if the synoptic view slot holds another kind of view. Only the second test
    // asserts on it.
    page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
    projet().etat = etat_run::en_marche;
  }
  void TearDown() override {
    projet().etat = etat_run::edition;
    run().enregistreur.reset();
    efface_enregistrements_vues();
    FenetreTest::TearDown();
  }
  void clic_droit() {
    // A point beside the page's objects, given in the surface's coordinates. sendEvent handles the
    // press synchronously.
    const QPointF p(300, 300);
    QMouseEvent m(QEvent::MouseButtonPress, p, page->surface()->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                  Qt::NoModifier);
    QApplication::sendEvent(page->surface(), &m);
  }

  dictionnaire dico;
  page_ima* page = nullptr;
};

}  // namespace

// Every stop calls the views' hooks before the run thread is asked to end: a push
// button the mouse still holds is let go there, its release going into the place
// the ring kept for it, even with the ring otherwise full, with Alt down, and with
// no main window left (the display lost).
TEST_F(EnregistrePageIma, TheStopHooksLetGoOfAPushButtonStillHeld) {
  // The operand of the held button: an input whose value is 3.
  operande v{};
  v.masque(1);
  v.type(ENTREE);
  v.valeur(3);
  for (const bool sans_fenetre : {false, true}) {
    SCOPED_TRACE(sans_fenetre ? "no main window" : "the main window");
    file_commandes_vide();
    // The press is posted first, then the button is recorded as held on object 4, so the stop
    // hooks have something to release.
    const commande_demandee appui{CMD_CLIC, v, 0, tenue_commande::appui};
    ASSERT_EQ(commande_poste_sequence({&appui, 1}), 1);
    maintien_run().tiens(4, v);
    // Posts F1 commands until posting fails. The release must still find the place kept for it in
    // the full ring.
    while (commande_poste(CMD_F1, nullptr, 0) == 1) {
    }
    platform::set_modifiers(false, false, true);
    dor32_win* const fenetre = fenetre_principale;
    // Clearing fenetre_principale makes avant_arret run with no main window. The pointer is put
    // back at once so the rest of the test and TearDown still have it.
    if (sans_fenetre) fenetre_principale = nullptr;
    avant_arret();
    fenetre_principale = fenetre;
    platform::set_modifiers(false, false, false);
    EXPECT_LT(maintien_run().lit().objet, 0) << "nothing held";
    const file_commandes_t& f = run().file_commandes;
    // Index of the last posted entry, wrapping around: with index_poste at 0 it is
    // taille_file_commandes - 1.
    const int32_t derniere = (f.index_poste + taille_file_commandes - 1) % taille_file_commandes;
    // Pending entries are counted between the read and post indices, modulo the ring size.
    EXPECT_EQ((f.index_poste - f.index_lu + taille_file_commandes) % taille_file_commandes, 7);
    EXPECT_EQ(f.tenues[derniere], tenue_commande::relache);
    EXPECT_EQ(f.entrees[derniere].code(), CMD_CLIC);
    EXPECT_EQ(f.entrees[derniere].touches(), TOUCHE_SHIFT) << "the click without forcing, whatever the keys";
    EXPECT_EQ(f.entrees[derniere].variable().valeur(), 3);
  }
  // Leaves the ring empty for the tests that follow.
  file_commandes_vide();
}

// The running page's VisuDyn item and a right click beside its objects open the
// list of the monitored variables, or, while the recorder writes a day file, the
// chart of that day.
TEST_F(EnregistrePageIma, VisuDynOpensTheMonitoredListOrTheLiveChart) {
  ASSERT_NE(page, nullptr);
  clic_droit();
  QApplication::processEvents();
  ASSERT_NE(liste_var_dyn::ouvertes[1], nullptr) << "the list of the monitored variables";
  // Without a recorder the list opens, not the chart.
  EXPECT_EQ(fenetre_principale->vues[vue_chrono].data(), nullptr);

  platform::SystemTime jour;
  jour.year = 2026;
  jour.month = 3;
  jour.day = 14;
  fixe_horloge(jour);
  // The recorder gets its own clock, separate from the one fixe_horloge sets. horodate_demarre
  // then starts the day file the chart must show.
  run().enregistreur = std::make_unique<enregistreur_hvs>(
      reglages_hvs{dossier.string(), "Usine.sim", 1, [] { return date_heure{2026, 3, 6, 14, 10, 0, 0, 0}; }});
  ASSERT_TRUE(run().enregistreur->horodate_demarre(
      DEMARRAGE_RUN, std::vector<variable_surveillee>{{ENTIER, 3, "NIVEAU", 7, 0}}));
  page->EvCommand(CM_PAGE_VISUDYN);
  EXPECT_EQ(run().pages_affichees[0].load(), -1);
  // The chart view is checked through attend rather than right after the command.
  EXPECT_TRUE(attend([] { return fenetre_principale->vues[vue_chrono].data() != nullptr; }));
  auto* h = dynamic_cast<horodateur*>(fenetre_principale->vues[vue_chrono].data());
  ASSERT_NE(h, nullptr);
  // The chart reads the recorder's current file and runs in live mode.
  EXPECT_EQ(h->chemin_jour(), run().enregistreur->chemin());
  EXPECT_TRUE(h->direct);
}
