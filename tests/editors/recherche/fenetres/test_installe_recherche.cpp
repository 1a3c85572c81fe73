/*
 * Drives the search wiring through real Qt windows. installe_recherche_programmes fills the
 * liaisons_recherche table so that a search question opens a modal saisie_txt dialog. The first
 * two tests answer or close that dialog from a zero-delay timer, because saisie waits inside the
 * dialog's event loop. The RechercheDeuxEditeurs fixture builds a project with a ladder list in
 * program 2 and a literal text in program 6, and replaces the question with queued answers. It
 * checks that Search and Next move from one editor to the other, and that rebuilding the navigator
 * resets the search state.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <deque>

#include "editors/ladder/fenetres/enregistre_liste_ladder.h"
#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/liste_ladder.h"
#include "editors/litteral/fenetres/enregistre_litteral.h"
#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/myeditor.h"
#include "editors/recherche/fenetres/installe_recherche.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "editors/recherche/recherche_programmes.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/traductions.h"
#include "shell/page_var/etat_page_var.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

class InstalleRecherche : public FenetreTest {
 protected:
  // Uninstalls the search table and the translations before the base teardown, so the next test
  // starts with neither.
  void TearDown() override {
    desinstalle_table("liaisons_recherche");
    retire_traductions();
    FenetreTest::TearDown();
  }
};

}  // namespace

TEST_F(InstalleRecherche, TheQuestionsAreTheTextEntryInUpperCaseAndCutToTheirLength) {
  installe_recherche_programmes();
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  QString titre;
  // The timer fires only once the modal dialog's event loop is running, which is after saisie
  // below has opened it, so the lambda sees the live dialog.
  QTimer::singleShot(0, [&titre] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    titre = d->windowTitle();
    EXPECT_EQ(d->champ()->text(), "MOT") << "the search text so far";
    d->champ()->setText("pump station number twelve and more");
    // Key 14 acts here as the confirm button; the text set above is then upper-cased and cut to
    // length.
    d->touche(14)->click();
  });
  std::string texte = "MOT";
  // The English title passed in is shown translated once installe_traductions has loaded the
  // catalogue.
  EXPECT_TRUE(liaisons_recherche().saisie("Search a string", texte, longueur_saisie_recherche));
  EXPECT_EQ(titre, "Chercher un texte");
  // The 35-character answer is upper-cased and cut to 28 characters, the length passed as
  // longueur_saisie_recherche.
  EXPECT_EQ(texte, "PUMP STATION NUMBER TWELVE A");
}

TEST_F(InstalleRecherche, ClosingTheQuestionCancelsTheSearch) {
  installe_recherche_programmes();
  QTimer::singleShot(0, [] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // Closing the dialog instead of confirming it makes saisie return false, which ends the
    // search.
    d->close();
  });
  std::string texte;
  EXPECT_FALSE(liaisons_recherche().saisie("Replace by ", texte, longueur_saisie_recherche));
}

namespace {

// Both program editors in the main window, the search's questions answered by the test.
class RechercheDeuxEditeurs : public InstalleRecherche {
 protected:
  void SetUp() override {
    InstalleRecherche::SetUp();
    // Sets up a fresh project, then names it, takes the drawing lock and registers the list and
    // literal views, so that the main window can open either editor.
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    projet().nom = "ESSAI.SIM";
    donne_verrou_dessin();
    efface_enregistrements_vues();
    enregistre_liste_ladder();
    enregistre_litteral();
    // Each question takes the next queued answer; an empty queue answers as a cancel, so an
    // unexpected extra question ends the search instead of blocking.
    liaisons_recherche().saisie = [this](const char*, std::string& texte, int) {
      if (reponses.empty()) return false;
      texte = reponses.front();
      reponses.pop_front();
      return true;
    };
    // Output 3 is named MOTOR1, and the equation line's tenth operand points at it; that symbol is
    // what the wildcard search matches.
    fiche_projet(SORTIE, 3).symbole("MOTOR1");
    ligne_programme& l = ligne_bloc(projet().bloc, 2, 0);
    l.code(LIGNE_EQUATION);
    l.commentaire("EQ");
    // Clears all ten operands first, so that only operand 9 holds a variable.
    for (int k = 0; k < 10; ++k) l.operande_ligne(k).type(K_VIDE);
    l.operande_ligne(9).type(SORTIE);
    l.operande_ligne(9).valeur(3);
    ligne_programme& fin = ligne_bloc(projet().bloc, 2, 1);
    fin.code(LIGNE_FIN);
    fin.commentaire("LADDER");
    // The header comment and the code mark slot 6 as literal. Its text has "Y = MOTOR1" plus CR LF
    // (12 bytes), then "Z = ", so MOT?R spans offsets 16 to 21.
    page_litterale& p = page_litterale_bloc(projet().bloc, 6);
    p.entete().commentaire(page_litterale::marque);
    p.code(LIGNE_LITTERALE);
    p.texte("Y = MOTOR1\r\nZ = MOT?R");
    fenetre_principale->resize(900, 600);
    fenetre_principale->place_vues();
    fenetre_principale->show();
  }
  void TearDown() override {
    // The literal editor is a separate window, so it is deleted here to keep it from outliving the
    // test.
    if (litteral* l = litteral_ouvert()) delete l;
    efface_enregistrements_vues();
    // Resets the shared search state so that a later test's Next does not continue this test's
    // search.
    recherche() = etat_recherche{};
    InstalleRecherche::TearDown();
  }
  dictionnaire dico;
  std::deque<std::string> reponses;
};

}  // namespace

TEST_F(RechercheDeuxEditeurs, TheListEditorsSearchSelectsALineThenNextOpensTheLiteralProgram) {
  fenetre_principale->affiche_vue(vue_programme(2));
  auto* liste = dynamic_cast<liste_ladder*>(fenetre_principale->vues[vue_liste].data());
  ASSERT_NE(liste, nullptr);
  reponses = {"MOT?R"};
  // Search asks its question once, takes MOT?R from the queue and selects the first list line
  // whose operand matches.
  liste->EvCommand(CM_CHERCHER);
  EXPECT_EQ(liste->selection(), std::vector<int>{0}) << "the operand MOTOR1 matches MOT?R";
  // Next finds no later match in the list, goes on through the programs to slot 6 and opens the
  // literal editor there.
  liste->EvCommand(CM_SUIVANT);
  litteral* l = litteral_ouvert();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->programme_courant, 6);
  int debut, fin;
  l->editeur()->selection(debut, fin);
  EXPECT_EQ(debut, 16) << "in a literal text \"?\" is itself: not MOTOR1 but MOT?R";
  EXPECT_EQ(fin, 21);
}

// A project's tree built anew forgets the searches of the one before: Next asks
// for a text instead of going on with the old one, and so does the variables page.
TEST_F(RechercheDeuxEditeurs, BuildingTheTreeForgetsTheSearches) {
  fenetre_principale->affiche_vue(vue_programme(2));
  auto* liste = dynamic_cast<liste_ladder*>(fenetre_principale->vues[vue_liste].data());
  ASSERT_NE(liste, nullptr);
  reponses = {"MOT?R"};
  liste->EvCommand(CM_CHERCHER);
  ASSERT_EQ(recherche().texte, "MOT?R");
  ASSERT_EQ(recherche().programme_depart, 2);
  // Also sets the variables page's own search text, so the rebuild below can be seen to clear it
  // as well.
  texte_recherche = "LEVEL";

  fenetre_principale->construit_navigateur();
  EXPECT_EQ(recherche().texte, "");
  EXPECT_EQ(recherche().programme_depart, -1);
  EXPECT_EQ(texte_recherche, "");
  fenetre_principale->affiche_vue(vue_programme(2));
  liste = dynamic_cast<liste_ladder*>(fenetre_principale->vues[vue_liste].data());
  ASSERT_NE(liste, nullptr);
  liste->selectionne({1});
  int questions = 0;
  // Counts the questions and cancels each one, so Next stops right after asking.
  liaisons_recherche().saisie = [&questions](const char*, std::string&, int) {
    ++questions;
    return false;
  };
  liste->EvCommand(CM_SUIVANT);
  EXPECT_EQ(questions, 1) << "Next asks for the text";
}
