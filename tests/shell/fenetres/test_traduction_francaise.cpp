// The French program shows French: the main window's menus and navigator, the
// variables page, the lists, the settings and entry dialogs, the boxes and the
// status messages, each read in English and in French. A window is added to the
// walk with one entry of the table.
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/gui_post.h"

#include "enregistrements/entete_projet.h"
#include "editors/fonctions/fenetres/enregistre_outils_fonction.h"
#include "editors/fonctions/fenetres/enregistre_page_fonction.h"
#include "editors/grafcet/fenetres/enregistre_page_graphe.h"
#include "editors/ladder/fenetres/enregistre_liste_ladder.h"
#include "editors/litteral/fenetres/enregistre_litteral.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/cnf_app.h"
#include "shell/fenetres/cnf_exch.h"
#include "shell/fenetres/dicobox.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "runtime/litteral/messages_litteral.h"
#include "shell/journal/message_journal.h"
#include "shell/listes/liste_var_dyn.h"
#include "shell/menus/commandes.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/parcours_francais.h"
#include "shell/fenetres/editeur_texte.h"
#include "tests/shell/variable_gardee.h"
#include "resources/edition.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

// The base class drives the English and French starts and stops; this fixture adds a fresh project
// and its registered views around each one.
class TraductionFrancaise : public parcours_francais::essai_francais {
 public:
  // A started main window over a new project's block, with its views registered.
  void demarre(bool francais) override {
    // The base starts the window first. Then the project block is filled from the dictionary,
    // copied into the variable tables, given a name, file and folder, and the variables page is
    // registered, so every opener finds a project to show.
    essai_francais::demarre(francais);
    remplit_nouveau_projet(projet().bloc, dico_, 1);
    tables_vers_projet();
    projet().nom = "ESSAI.SIM";
    projet().fichier = "Essai.SIM";
    projet().dossier = dossier.string();
    enregistre_page_var();
  }
  // Deletes any list windows the openers left open, clears the registered views and the project
  // name, and only then lets the base stop. This way the next walk starts from the same state.
  void arrete() override {
    for (auto& l : fenetre_principale->listes)
      if (l) delete l.data();
    efface_enregistrements_vues();
    projet().nom.clear();
    essai_francais::arrete();
  }

 private:
  // The dictionary that `remplit_nouveau_projet` fills the block from.
  dictionnaire dico_;
};

// The status gadget's text, as a label to read.
QWidget* message_affiche() {
  // Runs the functions posted to the GUI thread and then Qt's pending events, so the status gadget
  // holds the latest message before it is read.
  platform::run_posted();
  QCoreApplication::processEvents();
  // Wraps the message in a new label so it can be read like any other window's text; the caller
  // owns the label.
  return new QLabel(QString::fromStdString(lit_gadget(::gadget_message).texte));
}

QWidget* menu_principal(menu_principal m) {
  // Shows menu `m` and returns `cadre`, which holds the menus that are read.
  fenetre_principale->affiche_menu(m);
  return cadre;
}

// Each entry's name appears in the failure trace. Its opener builds or shows one window and
// returns the widget to read, or nullptr when it only raises boxes or messages.
const parcours_francais::ouverture ouvertures[] = {
    {"menus without project", [](FenetreTest&) { return menu_principal(MENU_INI); }},
    {"menus of a stopped project", [](FenetreTest&) { return menu_principal(MENU_STP); }},
    {"menus while running", [](FenetreTest&) { return menu_principal(MENU_RUN); }},
    {"menus of training", [](FenetreTest&) { return menu_principal(MENU_RUN_FORM); }},
    {"navigator",
     [](FenetreTest&) -> QWidget* {
       // The navigator is built first so that `item_de` finds the Preferences item to empty.
       fenetre_principale->construit_navigateur();
       // The Preferences items are the keys of TANDORIL.INI: the same in both programs.
       for (QTreeWidgetItem* p : fenetre_principale->navigateur->item_de(VUE_PREFERENCES)->takeChildren()) delete p;
       return fenetre_principale->navigateur.data();
     }},
    {"variables page",
     [](FenetreTest&) -> QWidget* {
       // The view number is VUE_VARIABLES + 1 + ENTIER, which shows the variables page on the
       // integer type.
       fenetre_principale->affiche_vue(VUE_VARIABLES + 1 + ENTIER);
       return fenetre_principale->vues[vue_variables].data();
     }},
    {"forced variables list",
     [](FenetreTest&) -> QWidget* {
       // The project is marked running before the list opens, as in the run-time list tests.
       projet().etat = etat_run::en_marche;
       return liste_dyn_ouvre(*fenetre_principale, LISTE_FORCEES);
     }},
    {"monitored variables list",
     [](FenetreTest&) -> QWidget* {
       projet().etat = etat_run::en_marche;
       return liste_dyn_ouvre(*fenetre_principale, LISTE_SURVEILLEES);
     }},
    {"application settings", [](FenetreTest&) -> QWidget* { return new cnf_app(fenetre_principale); }},
    {"exchange settings", [](FenetreTest&) -> QWidget* { return new cnf_exch(fenetre_principale); }},
    {"report", [](FenetreTest&) -> QWidget* { return new dossier_choix(fenetre_principale); }},
    {"dictionary export", [](FenetreTest&) -> QWidget* { return new dicobox(fenetre_principale); }},
    {"text entry",
     [](FenetreTest&) -> QWidget* {
       // Static, so the buffer the entry box writes into outlives this lambda.
       static char texte[30] = "";
       return new saisie_txt(fenetre_principale, "", texte, sizeof texte, false);
     }},
    {"about box",
     [](FenetreTest&) -> QWidget* {
       // The about box is raised by the menu command, the same way a user opens it.
       fenetre_principale->EvCommand(CM_A_PROPOS);
       return nullptr;
     },
     true},
    {"refused project file",
     [](FenetreTest&) -> QWidget* {
       // Each of the four refusal kinds is reported once with the same section name, so every
       // variant of the message is read.
       for (auto genre : {refus_lecture::absent, refus_lecture::illisible, refus_lecture::section, refus_lecture::longueur}) {
         refus_lecture r;
         r.genre = genre;
         r.nom_section = "PRJNBO";
         liaisons_projet().lecture_refusee("/x/ESSAI.SIM", r);
       }
       return nullptr;
     }},
    {"failed save and close",
     [](FenetreTest&) -> QWidget* {
       // A failed save, locks that cannot be taken, and the yes/no warning about closing anyway.
       liaisons_projet().sauvegarde_echouee("/x/ESSAI.SIM", "raison");
       liaisons_projet().verrous_indisponibles("/x/dor32-0", "raison");
       boite_projet("The project could not be saved. Close it anyway and lose its changes?", "ESSAI.SIM",
                    BOITE_OUI_NON | BOITE_ATTENTION);
       return nullptr;
     }},
    {"text editor that cannot start",
     [](FenetreTest&) -> QWidget* {
       variable_gardee visual{"VISUAL"};
       // A path that does not exist, so the editor cannot start and its box shows; the guard holds
       // VISUAL only for this opener.
       qputenv("VISUAL", "/nonexistent/editeur");
       edite_fichier_texte(fenetre_principale, "/x/TANDORIL.LOG");
       return nullptr;
     }},
    {"missing manual",
     [](FenetreTest&) -> QWidget* {
       fenetre_principale->ouvre_doc_pdf(1);
       return nullptr;
     }},
    {"manual without a PDF viewer",
     [](FenetreTest&) -> QWidget* {
       // Writes a stub file at the manual's path and limits PATH to the program's folder, so the
       // manual exists but no viewer is found. The stub is removed afterwards.
       const std::filesystem::path manuel = std::filesystem::path(programme().dossier) / edition.manuel_pdf;
       std::ofstream(manuel) << "%PDF";
       variable_gardee chemin{"PATH"};
       ::setenv("PATH", programme().dossier.c_str(), 1);
       fenetre_principale->ouvre_doc_pdf(1);
       std::filesystem::remove(manuel);
       return nullptr;
     }},
    {"status message of a refused value",
     [](FenetreTest&) -> QWidget* {
       erreur_type("Inadequate value...", "abc", 2);
       return message_affiche();
     }},
    {"status message of a typing error",
     [](FenetreTest&) -> QWidget* {
       erreur_type("Typing Error...", "5.5", 1 | 2 | 4 | 8 | 16);
       return message_affiche();
     },
     true},
    {"literal editor",
     [](FenetreTest&) -> QWidget* {
       enregistre_litteral();
       // Page 0 becomes a literal page: header mark, line code and one CRLF-ended line of text.
       page_litterale& p = page_litterale_bloc(projet().bloc, 0);
       p.entete().commentaire(page_litterale::marque);
       p.code(LIGNE_LITTERALE);
       p.texte("LAMP = 1\r\n");
       fenetre_principale->affiche_vue(vue_programme(0));
       return fenetre_principale->vues[vue_litteral].data();
     }},
    {"literal editor's position",
     [](FenetreTest&) -> QWidget* {
       enregistre_litteral();
       page_litterale& p = page_litterale_bloc(projet().bloc, 0);
       p.entete().commentaire(page_litterale::marque);
       p.code(LIGNE_LITTERALE);
       p.texte("LAMP = 1\r\n");
       fenetre_principale->affiche_vue(vue_programme(0));
       // Events are processed so the editor has written its position into the text gadget before
       // it is read.
       QCoreApplication::processEvents();
       return new QLabel(QString::fromStdString(lit_gadget(::gadget_texte).texte));
     },
     true},
    {"instruction list editor",
     [](FenetreTest&) -> QWidget* {
       enregistre_liste_ladder();
       // Program 1 gets an equation line followed by an end line, so the list editor has a line to
       // show.
       ligne_bloc(projet().bloc, 1, 0).code(LIGNE_EQUATION);
       ligne_bloc(projet().bloc, 1, 1).code(LIGNE_FIN);
       fenetre_principale->affiche_vue(vue_programme(1));
       return fenetre_principale->vues[vue_liste].data();
     }},
    {"GRAFCET page",
     [](FenetreTest&) -> QWidget* {
       enregistre_page_graphe();
       fenetre_principale->affiche_vue(vue_page_grafcet(0));
       return fenetre_principale->vues[vue_grafcet].data();
     }},
    {"function page",
     [](FenetreTest&) -> QWidget* {
       enregistre_page_fonction();
       // The function page and its tools are both registered before the main function view is
       // shown.
       enregistre_outils_fonction();
       fenetre_principale->affiche_vue(VUE_FONCTION_PRINCIPALE);
       return fenetre_principale->vues[vue_fonctions].data();
     }},
    {"status message of a run order",
     [](FenetreTest&) -> QWidget* {
       message_journal("Run Order", "", AVIS);
       return message_affiche();
     }},
};

TEST_F(TraductionFrancaise, TheWindowsShowNoEnglishTextWithoutFrench) {
  for (const auto& o : ouvertures) {
    SCOPED_TRACE(o.nom);
    // Each English text left on a window counts as its own failure, traced with the window's name.
    for (const std::string& reste : parcours_francais::anglais_restant(*this, o)) ADD_FAILURE() << reste;
  }
}

// A journal title that ends in a number shows in French with its number (and
// the line's empty text after a blank).
TEST_F(TraductionFrancaise, ANumberedJournalTitleIsTranslatedWithItsNumber) {
  // The translations are installed before the start, so the window is built in French; they are
  // removed at the end of the test.
  ASSERT_TRUE(installe_traductions(ressource_traductions_fr()));
  demarre(true);
  const struct {
    const char* titre;
    int valeur;
    const char* attendu;
  } cas[] = {{"Error object", 3, "Erreur objet 3 "},
             {"Import : found variables :", 12, "Import : variables trouvées : 12 "}};
  for (const auto& c : cas) {
    journal_entier(c.titre, c.valeur, 10);
    std::unique_ptr<QWidget> l(message_affiche());
    // For example, "Error object" with 3 shows as "Erreur objet 3 ": the translated title, then
    // the number, then a blank before the empty text.
    EXPECT_EQ(static_cast<QLabel*>(l.get())->text().toStdString(), c.attendu);
  }
  arrete();
  retire_traductions();
}

// The literal compiler's and the run's journal titles and texts show in French.
TEST_F(TraductionFrancaise, CompilerAndRunJournalLinesShowInFrench) {
  ASSERT_TRUE(installe_traductions(ressource_traductions_fr()));
  demarre(true);
  const struct {
    const char *titre, *texte, *attendu;
  } cas[] = {{titre_type_variable, texte_structure, "Type de variable non disponible :  Erreur de structure du programme"},
             {"Application Locked", "", "Application verrouillée "}};
  for (const auto& c : cas) {
    message_journal(c.titre, c.texte, AVIS);
    std::unique_ptr<QWidget> l(message_affiche());
    EXPECT_EQ(static_cast<QLabel*>(l.get())->text().toStdString(), c.attendu);
  }
  arrete();
  retire_traductions();
}

// Qt's own texts (standard buttons, file dialogs) come in French too.
TEST_F(TraductionFrancaise, QtsOwnTextsAreFrench) {
  ASSERT_TRUE(installe_traductions(ressource_traductions_fr()));
  // Qt's own contexts, reached through the same translation install.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "Ouvrir");
  retire_traductions();
}

}  // namespace
