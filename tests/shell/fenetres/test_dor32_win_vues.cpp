// The view dispatcher of the main window, with the windows the program registers.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextCursor>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/myeditor.h"
#include "editors/litteral/fenetres/menus_litteral.h"

#include "enregistrements/bloc_projet.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "platform/qt/file_dialog.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/main_fenetres.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "fenetre_test.h"
#include "noms_isoles.h"
#include "noms_run_isoles.h"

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

// The program started on its demo plant, with the windows it registers: the
// demo open, its Run left to the test.
class VuesUsine : public FenetreTest {
 protected:
  std::vector<std::string> arguments() override {
    EXPECT_TRUE(ecrit_projet_defaut((dossier / nom_projet_defaut).string()));
    return {};
  }
  void SetUp() override {
    enregistre_fenetres();
    FenetreTest::SetUp();
    run().attente_fin_ms = 0;
    fenetre_principale->timers().advance(250);  // the demo opens; its Run comes 250 ms later
    ASSERT_EQ(projet().nom, nom_projet_defaut);
    QApplication::processEvents();
  }
  void TearDown() override {
    arrete();
    run().attente_fin_ms = 500;
    ferme_session();
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    derniere_page_ima = 0;
  }
  void arrete() {
    if (projet().etat != etat_run::en_marche) return;
    fenetre_principale->EvCommand(CM_STOP);
    attend([this] {
      fenetre_principale->timers().advance(100);
      return projet().etat == etat_run::edition;
    });
  }
  // The navigator's selected item.
  static int32_t item_choisi() {
    const ::navigateur* n = fenetre_principale->navigateur;
    return n ? navigateur::id_de(n->currentItem()) : -1;
  }
  // The user selects an item of the navigator.
  static void choisit(int32_t id) {
    ::navigateur* n = fenetre_principale->navigateur;
    n->setCurrentItem(n->item_de(id));
    QApplication::processEvents();
  }
  // Keys that type a text, then Enter.
  static void tape_ligne(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
      QKeyEvent k(QEvent::KeyPress, c.isLetter() ? c.toUpper().unicode() : c.unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &k);
    }
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &entree);
  }
  // The symbols of the program list's rows.
  static std::vector<std::string> symboles(var_dyn* liste) {
    std::vector<std::string> r;
    for (int i = 0; liste && i < liste->boite()->count(); ++i)
      r.push_back(liste->boite()->item(i)->text().section('\t', 0, 0).toStdString());
    return r;
  }
  static bool nomme(var_dyn* liste, const std::string& symbole) {
    const std::vector<std::string> s = symboles(liste);
    return std::find(s.begin(), s.end(), symbole) != s.end();
  }
  noms_run_isoles noms;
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
                    grafcet = "Grafcet Cycle", fonctions = "Main Fct ", scenario = "Scenario";
  // Each window first created, then found open, always coming from another view.
  const std::vector<std::pair<int32_t, std::string>> parcours{
      {vue_page_synoptique(0), synoptique}, {vue_programme(1), litteral},         {vue_page_synoptique(0), synoptique},
      {vue_programme(2), liste},            {vue_page_grafcet(0), grafcet},      {VUE_FONCTION_PRINCIPALE, fonctions},
      {vue_page_synoptique(0), synoptique}, {vue_programme(1), litteral},         {vue_programme(2), liste},
      {vue_page_grafcet(0), grafcet},       {vue_page_synoptique(0), synoptique}, {VUE_FONCTION_PRINCIPALE, fonctions},
      {vue_programme(1), litteral},         {vue_page_grafcet(0), grafcet},      {vue_programme(2), liste},
      {vue_page_synoptique(0), synoptique}, {VUE_SCENARIO, scenario},           {vue_programme(2), liste},
      {VUE_SCENARIO, scenario},             {vue_page_synoptique(0), synoptique}};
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

// Mend: the page window asked for its item by its view id under "Project", where
// no item has it, so the navigator stayed on the view of before (after an editor
// closed, after Run). Each view shown from another selects its own item.
TEST_F(VuesUsine, EachViewShownFromAnotherSelectsItsNavigatorItem) {
  auto montre = [](int32_t vue) { return [vue] { fenetre_principale->affiche_vue(vue); }; };
  auto ferme = [](int genre) { return [genre] { fenetre_principale->vues[genre]->close(); }; };
  const int32_t plant = vue_page_synoptique(usine::PAGE_USINE), trends = vue_page_synoptique(usine::PAGE_COURBES),
                interlocks = vue_programme(usine::PROGRAMME_VERROUILLAGES),
                modele = vue_programme(usine::PROGRAMME_MODELE), batch = vue_page_grafcet(0);
  struct etape {
    const char* quoi;
    std::function<void()> action;
    int32_t item;
  };
  const std::vector<etape> etapes{
      {"the demo opened on its first page", [] {}, plant},
      {"literal program", montre(modele), modele},
      {"page from the literal program", montre(plant), plant},
      {"list program", montre(interlocks), interlocks},
      {"other page from the list program", montre(trends), trends},
      {"GRAFCET page", montre(batch), batch},
      {"page from the GRAFCET page", montre(plant), plant},
      {"function page", montre(VUE_FONCTION_PRINCIPALE), VUE_FONCTION_PRINCIPALE},
      {"page from the function page", montre(trends), trends},
      {"chart", montre(VUE_CHRONO), VUE_CHRONO},
      {"page from the chart", montre(plant), plant},
      {"scenario", montre(VUE_SCENARIO), VUE_SCENARIO},
      {"page from the scenario", montre(trends), trends},
      {"variables page", montre(VUE_VARIABLES + 5), VUE_VARIABLES + 5},
      {"page from the variables page", montre(plant), plant},
      {"function page over the page", montre(VUE_FONCTION_PRINCIPALE), VUE_FONCTION_PRINCIPALE},
      {"scenario over them", montre(VUE_SCENARIO), VUE_SCENARIO},
      {"the scenario closed: the function page comes back", ferme(vue_scenario), VUE_FONCTION_PRINCIPALE},
      {"chart over them", montre(VUE_CHRONO), VUE_CHRONO},
      {"the chart closed: the function page comes back", ferme(vue_chrono), VUE_FONCTION_PRINCIPALE},
      {"variables page again, on another kind", montre(VUE_VARIABLES + 4), VUE_VARIABLES + 4},
      {"page again", montre(plant), plant},
      {"literal program again", montre(modele), modele},
      {"its editor closed: the page comes back", ferme(vue_litteral), plant},
      {"list program again", montre(interlocks), interlocks},
      {"its editor closed: the page comes back", ferme(vue_liste), plant},
      {"literal program, hidden next", montre(modele), modele},
      {"function page over it", montre(VUE_FONCTION_PRINCIPALE), VUE_FONCTION_PRINCIPALE},
      {"page over them", montre(trends), trends},
      {"the page closed: the function page comes back", ferme(vue_synoptique), VUE_FONCTION_PRINCIPALE},
      {"GRAFCET page over it", montre(batch), batch},
      {"the GRAFCET page closed: the function page comes back", ferme(vue_grafcet), VUE_FONCTION_PRINCIPALE},
      {"page again", montre(plant), plant},
      {"the function page closed behind it", ferme(vue_fonctions), plant},
      {"list program before Run", montre(interlocks), interlocks},
      {"Run: the page last shown", [] { fenetre_principale->timers().advance(250); }, plant},
      {"GRAFCET page while running", montre(batch), batch},
      {"other page while running", montre(trends), trends},
      {"literal program while running", montre(modele), modele},
      {"page while running", montre(plant), plant},
      {"Stop: the view shown before Run", [this] { arrete(); }, interlocks},
  };
  for (size_t i = 0; i < etapes.size(); ++i) {
    etapes[i].action();
    EXPECT_TRUE(attend([&] { return item_choisi() == etapes[i].item; }))
        << "step " << i << ", " << etapes[i].quoi << ": item " << item_choisi() << ", not " << etapes[i].item;
  }
}

// Mend: leaving the literal editor after its Validate marks its program for
// compilation, and the program list that followed the navigator back to it was
// built from no compiled statement: "Program Plant_model" and no row. While
// editing, the list compiles such a program first; and Enter in the editor makes
// the list follow the text.
TEST_F(VuesUsine, TheProgramListFollowingTheNavigatorToTheLiteralProgramNamesItsVariables) {
  const int32_t interlocks = vue_programme(usine::PROGRAMME_VERROUILLAGES),
                modele = vue_programme(usine::PROGRAMME_MODELE);
  choisit(modele);
  litteral* editeur = litteral_ouvert();
  ASSERT_NE(editeur, nullptr);
  editeur->EvCommand(CM_LITT_VISUDYN);
  QApplication::processEvents();
  auto* liste = dynamic_cast<var_dyn*>(fenetre_principale->listes[2].data());
  ASSERT_NE(liste, nullptr);
  const std::vector<std::string> variables = symboles(liste);
  EXPECT_TRUE(nomme(liste, "DRAIN_RATE") && nomme(liste, "TEMP_SETPOINT")) << testing::PrintToString(variables);

  choisit(interlocks);
  EXPECT_EQ(liste->windowTitle().toStdString(), "Program Interlocks");
  EXPECT_TRUE(nomme(liste, "RUNNING"));
  EXPECT_FALSE(nomme(liste, "DRAIN_RATE"));
  // Compiled for the list, which the user did not ask for: no journal line.
  std::vector<std::string> journal;
  installe_temoin_journal([&](const char* titre, const char*, int) { journal.push_back(titre); });
  choisit(modele);
  installe_temoin_journal(nullptr);
  EXPECT_EQ(liste->windowTitle().toStdString(), "Program Plant_model");
  EXPECT_EQ(symboles(liste), variables) << "the rows name Plant_model's variables";
  EXPECT_EQ(journal, std::vector<std::string>{});

  // A line typed and Enter: its variable joins the list.
  ASSERT_EQ(litteral_ouvert(), editeur);
  editeur->editeur()->moveCursor(QTextCursor::End);
  tape_ligne(editeur->editeur(), "BATCHES = 0");
  EXPECT_TRUE(nomme(liste, "BATCHES")) << testing::PrintToString(symboles(liste));
  EXPECT_EQ(liste->windowTitle().toStdString(), "Program Plant_model");
  // And the next line too: the list follows each Enter, not only the first.
  EXPECT_FALSE(nomme(liste, "RUNNING"));
  tape_ligne(editeur->editeur(), "RUNNING = 0");
  EXPECT_TRUE(nomme(liste, "RUNNING")) << testing::PrintToString(symboles(liste));
}
