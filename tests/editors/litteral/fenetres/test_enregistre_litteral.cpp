/*
 * Drives the literal editor's Search, Next, Replace and Replace All through its keys and commands.
 * The search's text entry is replaced by a lambda that hands out queued answers and records each
 * title it is asked with. The fixture gives slots 3, 5 and 6 literal texts, and slot 2 an equation
 * line followed by an end line, so a search meets both literal and list programs. Further tests
 * check that Alt+V stays with the editor, that a rename made from the variables page is shown and
 * not stored over, that a new font size redraws the text, and that printing indents lines by their
 * tabs.
 */
#include <deque>

#include "editors/litteral/fenetres/menus_litteral.h"
#include "litteral_essai.h"
#include "platform/qt/dc.h"
#include "platform/qt/gdi_font.h"
#include "shell/page_var/liaisons_page_var.h"
#include "tests/shell/fenetres/impression_essai.h"
#include <QTextBlock>

namespace {

// The literal editor's search with the text entry answered by the test.
class LiensLitteral : public LitteralFenetre {
 protected:
  void SetUp() override {
    LitteralFenetre::SetUp();
    // Each call logs the title it was given. It takes the next queued answer as the entered text,
    // and returns false once the queue is empty, so a test gives exactly the answers it means the
    // editor to get.
    liaisons_recherche().saisie = [this](const char* titre, std::string& texte, int) {
      titres.push_back(titre);
      if (reponses.empty()) return false;
      texte = reponses.front();
      reponses.pop_front();
      return true;
    };
    fiche_projet(1, 3).symbole("MOTOR1");
    ligne_programme& l = ligne_bloc(projet().bloc, 2, 0);
    l.code(LIGNE_EQUATION);
    // All ten operands are cleared first, so only operand 9 carries a type and a value.
    for (int k = 0; k < 10; ++k) l.operande_ligne(k).type(K_VIDE);
    l.operande_ligne(9).type(1);
    l.operande_ligne(9).valeur(3);
    ligne_bloc(projet().bloc, 2, 1).code(LIGNE_FIN);
    // Slot 3 holds a match but lies before slot 5, so a search started from slot 5 must not reach
    // it. Slot 6 holds both "MOTOR1" and "MOT?R", which tell the literal "?" apart from a
    // wildcard.
    ecrit(3, "A = MOT?R");
    ecrit(5, "X = 1");
    ecrit(6, "Y = MOTOR1\r\nZ = MOT?R");
  }
  // Marks a page as literal: the literal marker in its header, the literal code, the text and a
  // compile count of 2, so a test can see a store reset that count to -1.
  static void ecrit(int p, const char* texte) {
    page(p).entete().commentaire(page_litterale::marque);
    page(p).code(LIGNE_LITTERALE);
    page(p).texte(texte);
    page(p).nombre_compile(2);
  }
  // The editor's selection offsets count stored characters, where a line end is "\r\n", so they
  // slice texte_stocke directly.
  std::string selection() {
    int debut, fin;
    editeur().selection(debut, fin);
    return editeur().texte_stocke().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut));
  }
  std::deque<std::string> reponses;
  std::vector<std::string> titres;
};

}  // namespace

TEST_F(LiensLitteral, SearchFromSlot5OpensTheNextProgramAndNextComesBackToSlot5) {
  ouvre(5);
  reponses = {"MOT?R"};
  touche(&editeur(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(litteral_ouvert(), nullptr);
  EXPECT_EQ(litteral_ouvert()->programme_courant, 6) << "slots 0 to 4 are never searched";
  EXPECT_EQ(selection(), "MOT?R") << "a literal text takes \"?\" as itself";
  EXPECT_EQ(titres, std::vector<std::string>{"Search a string"});

  // F3 reuses the text kept from the search. Slot 6 has no match after "MOT?R", because "MOTOR1"
  // does not match a literal "?".
  touche(&editeur(), Qt::Key_F3);
  EXPECT_EQ(titres.size(), 1u) << "Next asks nothing";
  EXPECT_EQ(litteral_ouvert()->programme_courant, 5) << "nothing further: the start program again";
}

TEST_F(LiensLitteral, ReplaceChangesTheOccurrenceFoundAndStoresTheText) {
  litteral& l = ouvre(6);
  // The first answer is the text searched for, the second the replacement.
  reponses = {"MOT?R", "PUMP"};
  l.EvCommand(CM_REMPLACER);
  EXPECT_EQ(page(6).texte(), "Y = MOTOR1\r\nZ = PUMP");
  EXPECT_EQ(page(6).nombre_compile(), -1);
  EXPECT_EQ(selection(), "PUMP");
  EXPECT_EQ(recherche().remplacement, "PUMP") << "kept: Next replaces again";
}

TEST_F(LiensLitteral, ReplaceAllChangesEveryLiteralProgramButOnePastTheLimit) {
  // Slot 7 holds 12 + 1600 = 1612 characters. Turning MOTOR into PUMPSTATION adds 6, giving 1618,
  // which is past the 1615 the typing test allows, so slot 7 stays as it is and its name is
  // journaled.
  ecrit(7, "");
  page(7).texte("W = MOTOR1\r\n" + std::string(1600, 'Q'));
  nomme(7, "FULL");
  litteral& l = ouvre(6);
  reponses = {"MOTOR", "PUMPSTATION"};
  l.EvCommand(CM_REMPLACER_TOUT);
  EXPECT_EQ(page(6).texte(), "Y = PUMPSTATION1\r\nZ = MOT?R");
  EXPECT_EQ(page(6).nombre_compile(), -1);
  // Slot 3 has "MOT?R", not "MOTOR", so it is not touched.
  EXPECT_EQ(page(3).texte(), "A = MOT?R");
  EXPECT_EQ(page(3).nombre_compile(), 2) << "unchanged";
  EXPECT_EQ(page(7).texte().substr(0, 10), "W = MOTOR1");
  EXPECT_TRUE(journal.contient("FULL"));
  EXPECT_EQ(editeur().texte_stocke(), "Y = PUMPSTATION1\r\nZ = MOT?R") << "the editor shows the new text";

  reponses = {"MOTOR", ""};
  l.EvCommand(CM_REMPLACER_TOUT);
  EXPECT_EQ(page(6).texte(), "Y = PUMPSTATION1\r\nZ = MOT?R") << "an empty replacement changes nothing";
}

// Mend: the Function group types "?1", "?5"... into programs; Replace All takes
// "?" as itself there and leaves a constant 50 alone.
TEST_F(LiensLitteral, ReplaceAllOfAQuestionMarkTextLeavesTheConstantsAlone) {
  litteral& l = ouvre(6);
  editeur().selectAll();
  touche(&editeur(), Qt::Key_Delete);
  tape(&editeur(), "x = ?5 + 50\ny = 5");
  // The caret goes to the start so nothing typed stays selected before Replace All.
  editeur().selectionne(0, 0);
  reponses = {"?5", "?2"};
  l.EvCommand(CM_REMPLACER_TOUT);
  const std::string t = page(6).texte();
  // A "?" read as a wildcard would also match " 5" in " 50" and on the second line, giving "?20"
  // or changing "= 5". These checks rule that out.
  EXPECT_NE(t.find("?2 + 50"), std::string::npos) << t;
  EXPECT_EQ(t.find("?5"), std::string::npos) << t;
  EXPECT_EQ(t.find("?20"), std::string::npos) << t;
  EXPECT_NE(t.find("= 5"), std::string::npos) << t;
  EXPECT_EQ(editeur().texte_stocke(), t) << "the editor shows the new text";
}

// Alt+V in the editor is its Validate, not the main menu's Save.
TEST_F(LiensLitteral, AltVInTheEditorIsItsOwnValidate) {
  fiche_projet(ENTIER, 21).symbole("I1");
  ecrit(5, "I1 = 1");
  nomme(5, "Pompe");
  ouvre(5);
  editeur().setFocus();
  // A QKeyEvent is built already accepted, so it is ignored first, and isAccepted then shows only
  // what the editor decided.
  QKeyEvent priorite(QEvent::ShortcutOverride, Qt::Key_V, Qt::AltModifier, "v");
  priorite.ignore();
  QApplication::sendEvent(&editeur(), &priorite);
  EXPECT_TRUE(priorite.isAccepted()) << "the window's shortcuts do not get it";
  journal.vide();
  touche(&editeur(), Qt::Key_V, Qt::AltModifier, "v");
  EXPECT_TRUE(journal.contient("Compilation OK : ", "Pompe")) << "Validate compiled the program";
  EXPECT_EQ(editeur().texte_stocke(), "I1 = 1") << "no letter typed";
}

TEST_F(LiensLitteral, ARenameInTheVariablesPageIsShownByTheEditorAndNotStoredOver) {
  litteral& l = ouvre(6);
  page(6).texte("Y = MOTOR2\r\nZ = MOT?R");
  // The page text is changed behind the editor, then the editor is told slot 6 changed, as the
  // variables page does after a rename.
  liaisons_page_var().litteral_modifie(6);
  EXPECT_EQ(editeur().texte_stocke(), "Y = MOTOR2\r\nZ = MOT?R");
  // Storing now must not write the editor's older text back over the renamed one.
  l.sauve_litteral(true);
  EXPECT_EQ(page(6).texte(), "Y = MOTOR2\r\nZ = MOT?R");
}

TEST_F(LiensLitteral, ANewFontSizeShowsTheTextAgainInIt) {
  ouvre(6);
  programme().preferences.police_litteral = 20;
  suites_preferences(*w);
  const QTextCharFormat f = editeur().document()->begin().begin().fragment().charFormat();
  // A twip is 1/20 point, so 20 points less 2 twips is 19.9.
  EXPECT_NEAR(f.fontPointSize(), 19.9, 0.01) << "the character size less 2 twips";
  EXPECT_EQ(editeur().texte_stocke(), "Y = MOTOR1\r\nZ = MOT?R");
}

TEST_F(LiensLitteral, AReplaceThatWouldPassTheLimitIsRefusedAndSaid) {
  // 11 + 1600 = 1611 characters. Replacing the 5 of "MOT?R" with the 28-character text would make
  // 1634, past the limit.
  page(6).texte("Z = MOT?R\r\n" + std::string(1600, 'Q'));
  litteral& l = ouvre(6);
  reponses = {"MOT?R", "A_VERY_LONG_REPLACEMENT_TEXT"};
  l.EvCommand(CM_REMPLACER);
  EXPECT_EQ(page(6).texte().substr(0, 9), "Z = MOT?R");
  EXPECT_TRUE(journal.contient("Replace"));
  EXPECT_EQ(editeur().longueur_texte(), 1611);
}

namespace {

class ImpressionLitterale : public LitteralFenetre {};

}  // namespace

// Print gives the program's lines as the editor shows them, each indented by
// its tabs, under the program's name.
TEST_F(ImpressionLitterale, PrintGivesTheEditorsLinesIndentedByTheirTabs) {
  using namespace page_pdf;
  nomme(3, "Filling");
  litteral& l = ouvre_texte(3, "(*** Program Filling ***)\r\nIf START Then\r\n\tLAMP = 1;\r\nEnd_If;");
  impression_pdf sortie(dossier / "litteral.pdf");
  l.EvCommand(CM_LITT_IMPRIMER);
  ASSERT_EQ(sortie.pages(), 1);
  const std::string texte = sortie.texte(1);
  EXPECT_NE(texte.find("ESSAI.SIM(1) Litteral[Filling]"), std::string::npos) << texte;
  EXPECT_NE(texte.find("If START Then"), std::string::npos);
  // The first line on text line 2 at the left margin; line 4 one tab in.
  QImage i(10, 10, QImage::Format_RGB32);
  platform::Dc dc(i);
  dc.select_font(platform::make_font("Arial", W / 100));
  // h is the height of a line in the print font and p adds 10 for the pitch, so text line n starts
  // at oy + n * p. W, ox and oy come from page_pdf.
  const int h = dc.text_extent(std::string_view("ABCDE")).height(), p = h + 10;
  const QImage page = sortie.image(1);
  EXPECT_GT(encre(page, ox, oy + 2 * p, ox + 100, oy + 2 * p + h), 20);
  // Left of one tab (W / 25) the tabbed line has no ink; just right of it the text starts.
  EXPECT_EQ(encre(page, 0, oy + 4 * p, ox + W / 25 - 1, oy + 4 * p + h), 0);
  EXPECT_GT(encre(page, ox + W / 25, oy + 4 * p, ox + W / 25 + 50, oy + 4 * p + h), 10);
  sortie.garde("impression_litteral_editeur");
}
