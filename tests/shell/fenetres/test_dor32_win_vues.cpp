// The view dispatcher of the main window, with the windows the program registers.
#include <QApplication>
#include <string>
#include <utility>
#include <vector>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "platform/qt/file_dialog.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/main_fenetres.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "fenetre_test.h"
#include "noms_isoles.h"

namespace {

class DispatcheurVues : public FenetreTest {
 protected:
  void SetUp() override {
    enregistre_fenetres();
    FenetreTest::SetUp();
    fenetre_principale->timers().advance(250);  // the default project does not exist
    const QString chemin = QString::fromStdString((dossier / "Atelier.SIM").string());
    platform::set_file_dialog_hook([chemin](const QString&, const QString&) { return chemin; });
    fenetre_principale->menu(MENU_INI)->command(CM_NOUVEAU);
    platform::set_file_dialog_hook({});
    ASSERT_NE(projet().bloc, nullptr);
  }
  void TearDown() override {
    ferme_session();
    FenetreTest::TearDown();
  }
  noms_isoles_test noms{"vues_"};
  static void nomme(uint8_t* adresse, const char* nom) { platform::put_text(adresse, taille_nom_page, nom); }
  // The status bar's first field once the view asked for is shown.
  static std::string montre(int32_t vue) {
    fenetre_principale->affiche_vue(vue);
    QApplication::processEvents();
    return lit_gadget(gadget_etat).texte;
  }
};

}  // namespace

// Mend: the editors wrote their status text only when they were already the
// view in front; opened from another view, the field kept that view's text.
TEST_F(DispatcheurVues, EachViewOpenedFromAnotherWritesItsOwnStatusText) {
  uint8_t* bloc = projet().bloc;
  nomme(adresse_nom_programme(bloc, 1), "Pompe");
  page_litterale& l = page_litterale_bloc(bloc, 1);
  l.entete().commentaire(page_litterale::marque);
  l.code(LIGNE_LITTERALE);
  l.texte("(*** Pompe ***)");
  nomme(adresse_nom_programme(bloc, 2), "Vanne");
  ligne_bloc(bloc, 2, 0).code(LIGNE_EQUATION);
  nomme(adresse_nom_page_synoptique(bloc, 0), "Usine");
  nomme(adresse_nom_page_grafcet(bloc, 0), "Cycle");

  const std::string synoptique = "Graphic Usine (100%)", litteral = "literal Pompe", liste = "Ladder Vanne",
                    grafcet = "Grafcet Cycle", fonctions = "Main Fct ";
  // Each window first created, then found open, always coming from another view.
  const std::vector<std::pair<int32_t, std::string>> parcours{
      {vue_page_synoptique(0), synoptique}, {vue_programme(1), litteral},         {vue_page_synoptique(0), synoptique},
      {vue_programme(2), liste},            {vue_page_grafcet(0), grafcet},      {VUE_FONCTION_PRINCIPALE, fonctions},
      {vue_page_synoptique(0), synoptique}, {vue_programme(1), litteral},         {vue_programme(2), liste},
      {vue_page_grafcet(0), grafcet},       {vue_page_synoptique(0), synoptique}, {VUE_FONCTION_PRINCIPALE, fonctions},
      {vue_programme(1), litteral},         {vue_page_grafcet(0), grafcet},      {vue_programme(2), liste},
      {vue_page_synoptique(0), synoptique}};
  for (size_t i = 0; i < parcours.size(); ++i)
    EXPECT_EQ(montre(parcours[i].first), parcours[i].second) << "step " << i << ", view " << parcours[i].first;
}

// The open list of a program's variables follows the program the navigator shows.
TEST_F(DispatcheurVues, TheOpenProgramListFollowsTheProgramShown) {
  uint8_t* bloc = projet().bloc;
  for (int p : {1, 2}) {
    nomme(adresse_nom_programme(bloc, p), p == 1 ? "Pompe" : "Vanne");
    ligne_bloc(bloc, p, 0).code(LIGNE_EQUATION);
  }
  montre(vue_programme(1));
  var_dyn* liste = liste_dyn_ouvre(*fenetre_principale, 1);
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->windowTitle().toStdString(), "Program Pompe");
  montre(vue_programme(2));
  EXPECT_EQ(liste->programme_var_dyn(), 2);
  EXPECT_EQ(liste->windowTitle().toStdString(), "Program Vanne");
  montre(vue_page_synoptique(0));
  EXPECT_EQ(liste->programme_var_dyn(), 2) << "only a program shown moves it";
}
