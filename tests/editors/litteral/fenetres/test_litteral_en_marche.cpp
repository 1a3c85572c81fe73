/*
 * Runs literal programs end to end. A project file written in the test folder is opened at start,
 * and a main program is typed in the literal editor, validated, saved, reopened and run while the
 * values of two named variables are watched. The fixture kills the Run timer so each test starts
 * Run itself. It sets the run end wait to zero for the test and back to 500 in TearDown, stopping
 * a program left running first. Further tests check that Run refuses a program that does not
 * compile, with the fault selected and shown in the status bar.
 */
#include "platform/files.h"
#include "platform/gui_post.h"
#include <thread>

#include "editors/litteral/fenetres/menus_litteral.h"
#include "litteral_essai.h"
#include "enregistrements/entete_projet.h"
#include "runtime/run/run_en_cours.h"
#include "shell/menus/commandes.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_session.h"
#include "tests/runtime/run/variables_vues.h"
#include "tests/shell/fenetres/noms_run_isoles.h"

namespace {

// The timer id that SetUp kills.
constexpr int timer_run = 35000;

// A project of the test folder with an empty main program, opened at start as
// the user's project is; its Run timer is stopped, so that the test runs it.
class LitteralEnMarche : public LitteralFenetre {
 protected:
  noms_run_isoles noms;
  // Builds a new project block with period 10, a zero timestamp and scenario 4, names output 0
  // LAMP and integer 22 COUNT, and writes it atomically as Essai.SIM. Its path is the only
  // argument the program starts with.
  std::vector<std::string> arguments() override {
    std::vector<uint8_t> bloc(taille_bloc_projet, 0);
    dictionnaire d;
    remplit_nouveau_projet(bloc.data(), d, 1);
    entete(bloc.data()).periode(10);
    entete(bloc.data()).horodatage(0);
    entete(bloc.data()).scenario(4);
    reinterpret_cast<fiche_variable*>(adresse_variable(bloc.data(), SORTIE, 0))->symbole("LAMP");
    reinterpret_cast<fiche_variable*>(adresse_variable(bloc.data(), ENTIER, 22))->symbole("COUNT");
    const std::string chemin = (dossier / "Essai.SIM").string();
    const std::vector<uint8_t> image = image_sim(bloc.data(), d);
    EXPECT_EQ(platform::write_file_atomic(chemin, image.data(), image.size()), platform::WriteResult::done);
    return {chemin};
  }
  void SetUp() override {
    FenetreTest::SetUp();
    run().attente_fin_ms = 0;
    donne_verrou_dessin();
    enregistre_litteral();
    w = fenetre_principale;
    w->resize(900, 600);
    w->show();
    // Advancing the timers lets the start-up open the project named in the arguments before the
    // Run timer is killed.
    w->timers().advance(250);
    ASSERT_EQ(projet().nom, "ESSAI.SIM");
    w->timers().kill(timer_run);
    journal.installe();
    variables.suit();
  }
  void TearDown() override {
    // A program still running is stopped before the wait is restored and the window torn down.
    if (projet().etat == etat_run::en_marche) w->EvCommand(CM_STOP);
    run().attente_fin_ms = 500;
    LitteralFenetre::TearDown();
    // The "liaisons_run" table is taken out after the base teardown.
    desinstalle_table("liaisons_run");
  }
  // The main program made a literal program through the navigator and the
  // chooser, and the text typed into its editor.
  void ecrit_programme(std::string_view texte) {
    ASSERT_EQ(ajoute_programme(), 501);
    repond_choix(true);
    choisit_item(501);
    ASSERT_NE(litteral_ouvert(), nullptr);
    // The title text the new program starts with is cleared before typing.
    editeur().selectAll();
    touche(&editeur(), Qt::Key_Delete);
    tape(&editeur(), texte);
  }
  variables_vues variables;
};

}  // namespace

TEST_F(LitteralEnMarche, AProgramTypedValidatedSavedAndReopenedRunsAsWritten) {
  ecrit_programme("COUNT=COUNT+1\nLAMP=COUNT>5\n");
  litteral_ouvert()->EvCommand(CM_LITT_VALIDER);
  EXPECT_TRUE(journal.contient("Compilation OK : ", "Main"));
  // The typed lines come back tidied, with blanks around operators and "\r\n" line ends.
  EXPECT_EQ(editeur().texte_stocke(), "COUNT = COUNT + 1\r\nLAMP = COUNT > 5\r\n");

  w->EvCommand(CM_ENREGISTRER);
  w->EvCommand(CM_FERMER);
  ASSERT_TRUE(projet().nom.empty());
  // The open dialog is answered with the file just saved.
  liaisons_session().dialogue_ouverture = [this](const std::string&) {
    return choix_fichier{true, (dossier / "Essai.SIM").string(), 0};
  };
  w->EvCommand(CM_OUVRIR);
  ASSERT_EQ(projet().nom, "ESSAI.SIM");
  EXPECT_EQ(page(0).code(), LIGNE_LITTERALE);
  EXPECT_EQ(texte_arbre(501), "Main_(ST)");
  choisit_item(501);
  ASSERT_NE(litteral_ouvert(), nullptr);
  EXPECT_EQ(editeur().texte_stocke(), "COUNT = COUNT + 1\r\nLAMP = COUNT > 5\r\n");

  w->EvCommand(CM_RUN);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  // COUNT grows by one each cycle and LAMP takes COUNT > 5, so output 0 reaches 1 once COUNT
  // passes 5.
  EXPECT_TRUE(attend([this] { return variables.courante(SORTIE, 0) == 1 && variables.courante(ENTIER, 22) > 5; }))
      << "LAMP lights once COUNT passes 5";
  ASSERT_NE(litteral_ouvert(), nullptr) << "Run shows the program";
  EXPECT_TRUE(editeur().isReadOnly());
  w->EvCommand(CM_STOP);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
}

TEST_F(LitteralEnMarche, ATypingErrorIsShownAndRunRefusesTheProgram) {
  ecrit_programme("LAMP=NOPE\n");
  journal.vide();
  litteral_ouvert()->EvCommand(CM_LITT_VALIDER);
  EXPECT_TRUE(journal.contient("Unknow caracters : ")) << "the compiler's message";
  // A failed compile leaves the count at -1, which Run then rejects.
  EXPECT_EQ(page(0).nombre_compile(), -1);
  int debut, fin;
  editeur().selection(debut, fin);
  EXPECT_EQ(editeur().texte_stocke().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)), "NOPE")
      << "the faulty token is selected";

  w->EvCommand(CM_RUN);
  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_TRUE(journal.contient("Program validation is necessary", "Main"));
}

// Ctrl+F9 on a program never validated: Run refuses it and leaves its editor open
// on the fault, writable, with the compiler's message in red in the status bar.
TEST_F(LitteralEnMarche, ARefusedRunLeavesTheEditorOnTheFirstFault) {
  ecrit_programme("LAMP=1\nLAMP=NOPE\n");
  journal.vide();
  litteral_ouvert()->EvCommand(CM_LITT_RUN);
  // The Run request is finished by timers and posted work, so both are driven before checking.
  w->timers().advance(100);
  platform::run_posted();
  QApplication::processEvents();

  EXPECT_EQ(projet().etat.load(), etat_run::edition);
  EXPECT_TRUE(journal.contient("Program validation is necessary", "Main"));
  EXPECT_TRUE(journal.contient("Unknow caracters : ")) << "the compiler's message is journaled";
  ASSERT_NE(litteral_ouvert(), nullptr) << "the editor stays on the program";
  // Slot 0, the main program, stays loaded.
  EXPECT_EQ(litteral_ouvert()->programme_charge, 0);
  EXPECT_FALSE(editeur().isReadOnly());
  int debut, fin;
  editeur().selection(debut, fin);
  EXPECT_EQ(editeur().texte_stocke().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)), "NOPE")
      << "the first fault is selected";
  const etat_gadget message = lit_gadget(gadget_message);
  EXPECT_NE(message.texte.find("NOPE"), std::string::npos) << message.texte;
  // The status bar message names the faulty token and is shown in the error colour.
  EXPECT_EQ(message.couleur, ERREUR);

  // Mended in place and run again, it runs.
  editeur().selectionne(debut, fin);
  // Typing over the selected "NOPE" makes the line "LAMP = 0", which compiles.
  tape(&editeur(), "0");
  litteral_ouvert()->EvCommand(CM_LITT_RUN);
  w->timers().advance(100);
  EXPECT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
}
