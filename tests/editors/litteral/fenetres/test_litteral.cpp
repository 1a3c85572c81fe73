/*
 * Checks the literal editor window as a user meets it: an empty slot turned literal from the
 * navigator, the Insert menu's keyword templates, Validate and the tidying done on Enter, and
 * VisuDyn built from the text being edited. It also covers the menu bar in the edit and run
 * states, French menus, and when typed text reaches the program page. Two helpers read the texts
 * of the menu bar and find an Insert action by its text.
 */
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>

#include "editors/litteral/fenetres/menus_litteral.h"
#include "editors/litteral/modeles_litteral.h"
#include "litteral_essai.h"
#include "runtime/run/run_en_cours.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/traductions.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/etat_vues.h"

namespace {

QStringList textes_barre(litteral& l) {
  QStringList r;
  // The texts in bar order, with their "&" accelerator marks kept.
  for (QAction* a : l.barre()->actions()) r << a->text();
  return r;
}

QAction* action_inseree(litteral& l, const QString& texte) {
  // findChildren searches the nested submenus too, so keyword and function entries are found. If
  // no action has the text, the helper returns nullptr.
  for (QAction* a : l.menu_inserer()->findChildren<QAction*>())
    if (a->text() == texte) return a;
  return nullptr;
}

}  // namespace

TEST_F(LitteralFenetre, AnEmptySlotTurnedLiteralShowsItsTitleAndStaysEmptyUntilStored) {
  nomme(0, "PUMP");
  // 501 is the navigator item the new program gets; its text is just the slot name until a
  // language is chosen.
  ASSERT_EQ(ajoute_programme(), 501);
  EXPECT_EQ(texte_arbre(501), "PUMP");
  // The language chooser is answered in advance, so opening the item turns slot 0 literal.
  repond_choix(true);
  choisit_item(501);
  litteral* ouvert = litteral_ouvert();
  ASSERT_NE(ouvert, nullptr);
  litteral& l = *ouvert;
  EXPECT_EQ(w->vues[vue_litteral].data(), &l) << "the navigator's item opened the editor";
  EXPECT_EQ(vue_active.load(), ACTIVE_LITTERAL);
  EXPECT_EQ(l.programme_courant, 0);
  EXPECT_EQ(editeur().texte_stocke(), "(*** Program PUMP ***)");
  EXPECT_EQ(texte_arbre(501), "PUMP_(ST)");
  // The editor shows the title text, yet the page keeps its end code, so the program counts as
  // empty until a store.
  EXPECT_EQ(page(0).code(), LIGNE_FIN);
  EXPECT_TRUE(page(0).est_litteral());

  // One empty line stored keeps the program empty; one character makes it text.
  editeur().selectAll();
  touche(&editeur(), Qt::Key_Delete);
  l.sauve_litteral(true);
  EXPECT_EQ(page(0).texte(), "");
  EXPECT_EQ(page(0).code(), LIGNE_FIN);
  // A nonzero count is planted so the next store can be seen resetting it to -1.
  page(0).nombre_compile(7);
  tape(&editeur(), "A");
  l.sauve_litteral(false);
  EXPECT_EQ(page(0).texte(), "A");
  EXPECT_EQ(page(0).code(), LIGNE_LITTERALE);
  EXPECT_EQ(page(0).nombre_compile(), -1);
  // The store also clears the modified flag.
  EXPECT_FALSE(l.modifie);
}

TEST_F(LitteralFenetre, KeywordTemplatesGoInAtTheCaretWithTheCaretBetweenTheirBlanks) {
  litteral& l = ouvre_texte(2, "");
  const QList<QAction*> haut = l.barre()->actions();
  ASSERT_GT(haut.size(), place_menu_inserer);
  EXPECT_EQ(haut[place_menu_inserer]->menu(), l.menu_inserer()) << "after Edit";
  EXPECT_EQ(haut[place_menu_inserer - 1]->text(), "&Edit");

  // The colons in the action's text become stored line ends, and the case is tidied ("End_if"
  // becomes "End_If"). The caret lands at 3, just after "If ", between the two blanks.
  action_inseree(l, "If  Then: Else: End_if")->trigger();
  EXPECT_EQ(editeur().texte_stocke(), "If  Then\r\nElse\r\nEnd_If");
  int debut, fin;
  editeur().selection(debut, fin);
  EXPECT_EQ(debut, 3);
  EXPECT_EQ(fin, 3);

  editeur().selectAll();
  touche(&editeur(), Qt::Key_Delete);
  action_inseree(l, "While  Do: End_While")->trigger();
  EXPECT_EQ(editeur().texte_stocke(), "While  Do\r\nEnd_While");
  editeur().selection(debut, fin);
  // "While " is 6 characters, which puts the caret between the two blanks.
  EXPECT_EQ(debut, 6);
  EXPECT_EQ(fin, 6);

  // A caret far past the end of the 20-character text. The template still goes in, and its VAR
  // placeholder ends up selected.
  editeur().selectionne(100, 100);
  action_inseree(l, "For VAR=0 To N: Next")->trigger();
  editeur().selection(debut, fin);
  EXPECT_EQ(editeur().texte_stocke().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)), "VAR");

  // A function of the group whose pop-up was opened, after a blank.
  editeur().selectionne(0, 0);
  action_inseree(l, "Abs(;)")->trigger();
  EXPECT_EQ(editeur().texte_stocke().substr(0, 7), " Abs(;)");
}

TEST_F(LitteralFenetre, ValidateReportsTheCompilationAndEnterTidiesTheLine) {
  fiche_projet(BIT, 10).symbole("B1");
  fiche_projet(ENTIER, 21).symbole("I1");
  nomme(2, "Pompe");
  litteral& l = ouvre_texte(2, "");
  // Each Enter tidies the line it ends: case, blanks around operators and a tab inside If. The
  // last line has no Enter, so "end_if" stays as typed until Validate.
  tape(&editeur(), "if B1 then\nI1=I1+1\nend_if");
  EXPECT_EQ(editeur().texte_stocke(), "If B1 Then\r\n\tI1 = I1 + 1\r\nend_if");
  journal.vide();
  l.EvCommand(CM_LITT_VALIDER);
  EXPECT_EQ(editeur().texte_stocke(), "If B1 Then\r\n\tI1 = I1 + 1\r\nEnd_If");
  EXPECT_TRUE(journal.contient("Compilation OK : ", "Pompe"));
  EXPECT_EQ(page(2).nombre_compile(), 3);
}

// Mend: while editing, the text loaded in the editor is no compiled program, so
// VisuDyn showed an empty list; it compiles the text first, and a list already
// open is built again from the text as it is now.
TEST_F(LitteralFenetre, VisuDynWhileEditingListsTheVariablesOfTheText) {
  fiche_projet(BIT, 10).symbole("B1");
  fiche_projet(BIT, 11).symbole("B2");
  fiche_projet(ENTIER, 21).symbole("I1");
  nomme(2, "Pompe");
  litteral& l = ouvre_texte(2, "If B1 Then\r\n\tI1 = I1 + 1\r\nEnd_If");
  l.menu()->command(CM_LITT_VISUDYN);
  auto* liste = dynamic_cast<var_dyn*>(w->listes[2].data());
  ASSERT_NE(liste, nullptr);
  auto lignes = [liste] {
    QStringList r;
    for (int i = 0; i < liste->boite()->count(); ++i) r << liste->boite()->item(i)->text();
    return r;
  };
  EXPECT_EQ(liste->windowTitle(), "Program Pompe");
  EXPECT_EQ(lignes(), (QStringList{"B1\t0", "I1\t0"}));

  // The caret goes to the end so the new line is added after End_If.
  editeur().moveCursor(QTextCursor::End);
  tape(&editeur(), "\nB2 = 1");
  l.menu()->command(CM_LITT_VISUDYN);
  // A second VisuDyn reuses the open list and rebuilds it, now with B2.
  EXPECT_EQ(w->listes[2].data(), liste);
  EXPECT_EQ(lignes(), (QStringList{"B1\t0", "B2\t0", "I1\t0"}));
}

TEST_F(LitteralFenetre, MenusOfTheEditStateAndWhileRunningWhereTheTextIsReadOnly) {
  litteral& l = ouvre_texte(2, "A = 1");
  EXPECT_EQ(l.menu()->resource(), "MENU_LITT");
  EXPECT_EQ(textes_barre(l), (QStringList{"&Close", "&Print", "&Validate", "&Edit", "&Insert", "&Search", "&Next",
                                          "&Replace", "Replace &All", "Visu&Dyn", "&Help"}));
  QStringList insertion;
  for (QAction* a : l.menu_inserer()->actions()) insertion << a->text();
  EXPECT_EQ(insertion, (QStringList{"&Variable", "&Keyword", "&Function", "&Commentaire"}));
  // The Function submenu holds 13 groups.
  EXPECT_EQ(l.menu_inserer()->actions()[2]->menu()->actions().size(), 13);
  EXPECT_FALSE(editeur().isReadOnly());

  // The run state is set by hand, then the window and the text are set up again under it.
  projet().etat = etat_run::en_marche;
  l.SetupWindow();
  l.programme_charge = -1;
  l.charge_litteral(-1);
  EXPECT_EQ(l.menu()->resource(), "MENU_AIDE_PROG");
  // The run-state bar has no Insert menu, and its VisuDyn label differs from the edit state's.
  EXPECT_EQ(textes_barre(l), (QStringList{"&Search", "&Next", "&VisuDyn"}));
  EXPECT_EQ(l.menu_inserer(), nullptr);
  EXPECT_TRUE(editeur().isReadOnly());
  tape(&editeur(), "Z");
  l.EvCommand(CM_INSERE_SI);
  EXPECT_EQ(editeur().texte_stocke(), "A = 1") << "nothing changes the text while running";
  // Back to the edit state so the fixture's teardown finds the project as it expects.
  projet().etat = etat_run::edition;
}

TEST_F(LitteralFenetre, TheFrenchProgramTranslatesTheMenusButNotTheInsertedTexts) {
  // Translations are installed for this test only and removed at its end, so later tests see
  // English menus.
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  litteral& l = ouvre_texte(2, "");
  EXPECT_EQ(textes_barre(l), (QStringList{"&Fermer", "&Imprimer", "&Valider", "&Edition", QString::fromUtf8("&Insérer"),
                                          "&Chercher", "&Suivant", "&Remplacer", "Remplacer &tous", "Visu&Dyn", "&Aide"}));
  QStringList edition;
  for (QAction* a : l.barre()->actions()[3]->menu()->actions()) edition << a->text();
  // The Edit labels carry their key names in brackets.
  EXPECT_EQ(edition, (QStringList{"Co&uper[Ctrl][X]/[Suppr]", "&Copier[Ctrl][C]/[Ctrl][Inser]",
                                  "C&oller[Ctrl][V]/[Shift][Inser]", "&Annuler [Ctrl][Z]"}));
  EXPECT_EQ(l.menu_inserer()->actions()[0]->text(), "&Variable");
  QMenu* fonctions = l.menu_inserer()->actions()[2]->menu();
  EXPECT_EQ(fonctions->actions()[0]->text(), QString::fromUtf8("Opérateurs binaires"));
  // The inserted texts themselves, such as "Not", stay untranslated.
  EXPECT_EQ(fonctions->actions()[0]->menu()->actions()[0]->text(), "Not");
  std::unique_ptr<QMenu> contexte = editeur().menu_contextuel();
  EXPECT_EQ(contexte->actions().last()->text(), QString::fromUtf8("Base de données"));
  retire_traductions();
}

TEST_F(LitteralFenetre, SaveStoresTheTextBeingTypedAndClosingTheEditorStoresItToo) {
  litteral& l = ouvre_texte(2, "A = 1");
  editeur().selectionne(5, 5);
  tape(&editeur(), "\nB = 2");
  // Saving the project first stores the text the editor holds.
  avant_sauvegarde();
  EXPECT_EQ(page(2).texte(), "A = 1\r\nB = 2");
  tape(&editeur(), "\nC = 3");
  l.EvCommand(CM_LITT_FERMER);
  // Pending events run so the closing has finished before the view is checked.
  QApplication::processEvents();
  EXPECT_EQ(page(2).texte(), "A = 1\r\nB = 2\r\nC = 3");
  EXPECT_EQ(w->vues[vue_litteral].data(), nullptr);
  EXPECT_EQ(w->vue_courante, -1);
}

TEST_F(LitteralFenetre, LeavingTheEditorStoresItsText) {
  ouvre_texte(2, "A = 1");
  // Focus events reach widgets only in the active window, so the window is activated and events
  // run before the editor takes focus.
  w->activateWindow();
  editeur().setFocus();
  QApplication::processEvents();
  editeur().selectionne(5, 5);
  tape(&editeur(), "\nB = 2");
  // Moving focus away from the editor is what stores the text; no command is given.
  w->navigateur->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(page(2).texte(), "A = 1\r\nB = 2");
  EXPECT_EQ(page(2).nombre_compile(), -1);
}
