/*
 * Tests the single-line field myedt and the multi-line field myedtW. The field id given at
 * construction decides what typed keys, Shift shortcuts and right-click menu commands do to the
 * text. Most tests build a field with no parent and drive it with synthetic key events sent
 * synchronously, then read its text, caret and modifie flag. The etat_projet guard puts the
 * project in a run state for one scope. The MyedtFenetre fixture builds a fresh project and
 * laid-out main window so the DataBase command can open the modal variables page and take a pick
 * from it.
 */
#include "shell/fenetres/myedt.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/gdi_font.h"
#include "runtime/run/run_en_cours.h"
#include "shell/codec/symboles_recents.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/myedtw.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/polices/polices_objets.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "fenetre_test.h"
#include "touches_clavier.h"

namespace {

// A key typed into a field: its Qt key, its text and the modifiers held.
void tape(QWidget* w, Qt::Key cle, const QString& texte, Qt::KeyboardModifiers m = Qt::NoModifier) {
  // The event carries both the Qt key and its text, so the field can act on either. sendEvent
  // delivers it at once, so the caller can check the field right after.
  QKeyEvent e(QEvent::KeyPress, cle, m, texte);
  QApplication::sendEvent(w, &e);
}

// Scope guard: sets the project's run state on construction and always puts back etat_run::edition
// on destruction, so each test leaves the project in edit mode.
struct etat_projet {
  etat_projet(etat_run e) { projet().etat = e; }
  ~etat_projet() { projet().etat = etat_run::edition; }
};

// Each row builds a new field with its id, sets its text and selection, sends one key, then checks
// the text, the end position and modifie. Row "Shift+/": "START" with the caret at 0 becomes
// "/#START" with the caret after the two inserted characters, at 2.
TEST(Myedt, TypingByFieldKind) {
  struct cas {
    const char* quoi;
    int id;
    const char* avant;
    int debut, fin;  // selection (caret alone when equal)
    Qt::Key cle;
    const char* texte;
    Qt::KeyboardModifiers m;
    const char* apres;
    // Expected selection end when text is still selected, otherwise the caret position. For
    // example, START selected from 2 to 4 keeps that text selected after "S#" goes in front, so
    // the end moves from 4 to 6.
    int curseur;
  } table[] = {
      {"letters in upper case", 1610, "", 0, 0, Qt::Key_A, "a", Qt::NoModifier, "A", 1},
      {"a space is an underscore", 1610, "AB", 2, 2, Qt::Key_Space, " ", Qt::NoModifier, "AB_", 3},
      {"the commentary keeps its spaces", 1601, "AB", 2, 2, Qt::Key_Space, " ", Qt::NoModifier, "AB ", 3},
      {"Shift+P replaces the prefix", 1610, "/#START", 7, 7, Qt::Key_P, "P", Qt::ShiftModifier, "P#START", 7},
      {"Shift+/ puts the negation in front", 1610, "START", 0, 0, Qt::Key_Slash, "/", Qt::ShiftModifier, "/#START", 2},
      {"Shift+S keeps the selection on its text", 1610, "START", 2, 4, Qt::Key_S, "S", Qt::ShiftModifier, "S#START", 6},
      {"Shift+C makes a call", 1610, "X", 1, 1, Qt::Key_C, "C", Qt::ShiftModifier, "Call#SR", 7},
      {"Shift+J makes a jump", 1610, "X", 1, 1, Qt::Key_J, "J", Qt::ShiftModifier, "Jump#", 5},
      {"a lower-case letter with Shift (Caps Lock)", 1719, "A", 1, 1, Qt::Key_R, "r", Qt::ShiftModifier, "R#A", 3},
      {"no prefix in the label field", 1602, "", 0, 0, Qt::Key_P, "P", Qt::ShiftModifier, "P", 1},
      {"no prefix in the commentary", 1601, "", 0, 0, Qt::Key_S, "S", Qt::ShiftModifier, "S", 1},
      {"no prefix in a variables page cell", 1466, "", 0, 0, Qt::Key_N, "N", Qt::ShiftModifier, "N", 1},
      {"no prefix in exchange field 1124", 1124, "", 0, 0, Qt::Key_U, "U", Qt::ShiftModifier, "U", 1},
      {"a prefix in exchange field 1125", 1125, "", 0, 0, Qt::Key_U, "U", Qt::ShiftModifier, "U#", 2},
      {"other letters with Shift are letters", 1610, "", 0, 0, Qt::Key_B, "B", Qt::ShiftModifier, "B", 1},
  };
  // A new field per row, so no text, selection or modifie value carries over from the row before.
  for (const cas& c : table) {
    myedt e(nullptr, c.id, 29);
    e.setText(QString::fromUtf8(c.avant));
    // setSelection takes a start and a length, hence fin - debut; equal bounds place only the
    // caret.
    if (c.fin > c.debut) e.setSelection(c.debut, c.fin - c.debut);
    else e.setCursorPosition(c.debut);
    tape(&e, c.cle, QString::fromUtf8(c.texte), c.m);
    EXPECT_EQ(e.text(), QString::fromUtf8(c.apres)) << c.quoi;
    EXPECT_EQ(e.hasSelectedText() ? e.selectionEnd() : e.cursorPosition(), c.curseur) << c.quoi;
    // Every row, including the ones where only a letter is typed, must leave modifie at 1.
    EXPECT_EQ(e.modifie, 1) << c.quoi;
  }
}

// The typed character decides, not the key: Shift with the US "/ ?" key types
// "?" (the tolerance operators ?1 to ?10 are typed so); "/" typed with Shift (the
// keypad's "/" on every layout, ":" on a French keyboard) puts the negation in
// front; the French "!" and "," keys type their characters with Shift.
TEST(Myedt, ShiftTypesTheNegationOnlyWhenItsCharacterIsTheSlash) {
  using namespace touches;
  // suite is the list of physical keys pressed in order. Each key from touches_clavier carries the
  // character its layout types, so the field sees the same key with different characters.
  struct cas {
    const char* quoi;
    const char* avant;
    std::vector<touche_clavier> suite;
    const char* apres;
  } table[] = {
      {"US: Shift+/ types ?, then 1", "", {us_maj_barre, chiffre_1}, "?1"},
      {"the keypad's / with Shift", "", {lettre_i, lettre_n, chiffre_1, pave_maj_barre}, "/#IN1"},
      {"French: Shift+: types /", "STOP", {fr_maj_deux_points}, "/#STOP"},
      {"French: Shift+! types \u00A7", "STOP", {fr_maj_exclamation}, "STOP\u00A7"},
      {"French: Shift+, types ?", "STOP", {fr_maj_virgule}, "STOP?"},
  };
  for (const cas& c : table) {
    myedt e(nullptr, 1610, 29);
    e.setText(QString::fromUtf8(c.avant));
    // In the keypad row, "IN1" is typed first, then the keypad's "/" with Shift puts "/#" in front
    // of it, giving "/#IN1".
    presse(&e, c.suite);
    EXPECT_EQ(e.text(), QString::fromUtf8(c.apres)) << c.quoi;
  }
}

// Field 1460 is a search-capable field. With no recherche callback set, F3 must neither insert
// text nor fail. After the callback is set, Ctrl+F and Ctrl+keypad 6 each call it with false, and
// F3 calls it with true. The keys never reach the text.
TEST(Myedt, SearchKeysGoToTheOwnerAndNothingElse) {
  myedt e(nullptr, 1460, 29);
  tape(&e, Qt::Key_F3, "");
  EXPECT_EQ(e.text(), "") << "F3 without a variables page does nothing";
  std::vector<bool> recherches;
  e.recherche = [&recherches](bool suivant) { recherches.push_back(suivant); };
  tape(&e, Qt::Key_F, "\x06", Qt::ControlModifier);
  tape(&e, Qt::Key_6, "", Qt::ControlModifier | Qt::KeypadModifier);
  tape(&e, Qt::Key_F3, "");
  EXPECT_EQ(recherches, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(e.text(), "");
}

TEST(Myedt, RightClickMenuByFieldKind) {
  // The recent-symbol list is emptied so that VALVE is the only entry the 21000 command can take.
  for (auto& s : symboles_recents) s.clear();
  symbole_recent("VALVE");
  auto textes = [](const myedt& e) {
    std::vector<int> c;
    for (const auto& it : e.items_menu()) c.push_back(it.commande);
    return c;
  };
  // The ten prefix commands in menu order; the zero in fifth place appears in the menu as it does
  // between the other groups.
  const std::vector<int> prefixes = {21011, 21012, 21013, 21014, 0, 21015, 21016, 21017, 21018, 21019};
  myedt operande(nullptr, 1812, 29);
  // An operand field not marked focused by its owner offers no menu at all.
  EXPECT_TRUE(operande.items_menu().empty()) << "not before its owner marks it focused";
  operande.focus = 1;
  operande.setText("AB");
  operande.selectAll();
  // The expected menu for operand field 1812: 21000, 21020 and 21010 with zeros between them, then
  // the prefix block, 16 entries in all. Index 6 is therefore the first prefix, 21011.
  std::vector<int> attendu = {21000, 0, 21020, 0, 21010, 0};
  attendu.insert(attendu.end(), prefixes.begin(), prefixes.end());
  EXPECT_EQ(textes(operande), attendu);
  EXPECT_EQ(operande.items_menu()[4].texte, "DataBase");
  EXPECT_EQ(operande.items_menu()[6].texte, "[/#] Not     [Shift][/]");

  // Field 1460 offers only 21000. Field 1135 also offers 21010. Exchange field 1125 offers
  // nothing.
  myedt cellule(nullptr, 1460, 29);
  cellule.focus = 1;
  EXPECT_EQ(textes(cellule), std::vector<int>{21000});
  myedt base(nullptr, 1135, 29);
  base.focus = 1;
  EXPECT_EQ(textes(base), (std::vector<int>{21000, 0, 21010}));
  myedt echange(nullptr, 1125, 29);
  echange.focus = 1;
  EXPECT_TRUE(echange.items_menu().empty()) << "no menu in exchange fields 1120..1134";
  {
    // The guard covers only this block, so the menu is back once it closes.
    etat_projet marche(etat_run::en_marche);
    EXPECT_TRUE(operande.items_menu().empty()) << "edit mode only";
  }

  // The commands.
  operande.setText("/#START");
  // 21012 swaps the existing "/#" prefix for "P#". 21018 and 21019 give the upper-case "CALL#SR"
  // and "JUMP#", where typing Shift+C gives "Call#SR".
  operande.commande_menu(21012);
  EXPECT_EQ(operande.text(), "P#START");
  operande.commande_menu(21018);
  EXPECT_EQ(operande.text(), "CALL#SR");
  EXPECT_EQ(operande.cursorPosition(), 7);
  operande.commande_menu(21019);
  EXPECT_EQ(operande.text(), "JUMP#");
  // modifie is cleared first, so the check below proves that 21000 sets it.
  operande.modifie = 0;
  operande.commande_menu(21000);
  EXPECT_EQ(operande.text(), "VALVE");
  EXPECT_EQ(operande.modifie, 1);
  // Cleared again so VALVE does not reach later tests.
  for (auto& s : symboles_recents) s.clear();
}

// While running, the operand field 1610 and the symbol field 1470 are disabled, while the
// commentary 1601 and the current-value field 1485 stay enabled.
TEST(Myedt, DisabledWhileRunningButTheCommentaryAndTheCurrentValues) {
  etat_projet marche(etat_run::en_marche);
  myedt operande(nullptr, 1610, 29), commentaire(nullptr, 1601, 29), courante(nullptr, 1485, 29),
      symbole(nullptr, 1470, 29);
  for (myedt* e : {&operande, &commentaire, &courante, &symbole}) e->show();
  EXPECT_FALSE(operande.isEnabled());
  EXPECT_TRUE(commentaire.isEnabled());
  EXPECT_TRUE(courante.isEnabled());
  EXPECT_FALSE(symbole.isEnabled());
}

TEST(Myedt, SystemKeysRunKeysWhileRunningAndNothingOnceStopping) {
  // The run state is reset before the test so that one Alt+F5 brings the command queue index to 1,
  // and reset again after it so later tests get a fresh run.
  run_neuf();
  myedt e(nullptr, 1601, 29);
  {
    etat_projet marche(etat_run::en_marche);
    tape(&e, Qt::Key_F5, "", Qt::AltModifier);
    EXPECT_EQ(run().file_commandes.index_poste.load(), 1) << "Alt+F5 went to the run keys";
  }
  {
    // Once the task is finished, Alt+A inserts nothing, even in the commentary field.
    etat_projet fin(etat_run::tache_finie);
    tape(&e, Qt::Key_A, "a", Qt::AltModifier);
    EXPECT_EQ(e.text(), "");
  }
  run_neuf();
}

// Before each test the fixture builds a new project from dico, copies the variable tables into it,
// lays out the main window and registers the variables page. View registrations are erased at both
// ends so none leak between tests.
class MyedtFenetre : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    fenetre_principale->resize(900, 600);
    fenetre_principale->place_vues();
    enregistre_page_var();
  }
  void TearDown() override {
    efface_enregistrements_vues();
    FenetreTest::TearDown();
  }
  dictionnaire dico;
};

// The picker is modal, so its checks run from a zero-delay timer that fires inside the picker's
// own event loop.
TEST_F(MyedtFenetre, DataBaseOpensThePickerOnTheSymbolsKindAndTakesTheChoice) {
  fiche_projet(ENTIER, 22).symbole("LEVEL");
  fiche_projet(ENTIER, 23).symbole("FLOW");
  int genre_vu = -1;
  QTimer::singleShot(0, [&genre_vu] {
    auto* p = dynamic_cast<page_var*>(QApplication::activeModalWidget());
    ASSERT_NE(p, nullptr);
    genre_vu = p->etat().genre;
    QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    // Scrolling to 16 makes row 23 the label at index 23 - 16 = 7; double-clicking it picks FLOW.
    p->defilement()->setValue(16);
    QApplication::sendEvent(p->etiquette(23 - 16), &d);
  });
  myedt e(fenetre_principale, 1812, 29);
  e.setText("LEVEL");
  e.modifie = 0;
  // The call returns only after the picker's modal loop has ended, so the checks below see the
  // result.
  e.commande_menu(myedt::cm_base);
  // The field holds LEVEL, an ENTIER symbol, so the picker must open on that kind.
  EXPECT_EQ(genre_vu, ENTIER);
  EXPECT_EQ(e.text(), "FLOW");
  EXPECT_EQ(e.modifie, 1);
}

TEST(MyedtW, ShowsItsFaceAndReadsAndWritesUtf16Directly) {
  myedtW e(nullptr, 1205, 5);
  EXPECT_EQ(e.font().family(), platform::installed_face(polices_objets[5]));
  // The field's font must match the face made for a 16-pixel cell.
  EXPECT_EQ(e.font().pixelSize(), platform::make_font(polices_objets[5], 16).qfont.pixelSize()) << "a 16-pixel cell";
  QApplication::clipboard()->setText("ANSI kept");
  // The text includes characters outside Latin-1 and the replacement character, so a round trip
  // through any narrower encoding would change it.
  const char16_t texte[] = {u'P', 0x00E9, 0x8000, 0xFFFD, u'!', 0};
  charge_texte_unicode(&e, texte);
  char16_t lu[8] = {};
  lit_texte_unicode(&e, lu, 8);
  EXPECT_EQ(std::u16string(lu), std::u16string(texte));
  EXPECT_EQ(QApplication::clipboard()->text(), "ANSI kept") << "the user's clipboard is not used";
  char16_t court[3] = {};
  lit_texte_unicode(&e, court, 3);
  EXPECT_EQ(std::u16string(court), u"P\u00E9");
}

TEST(MyedtW, MenuPastesInTheFieldsFaceAndEnterOrEscCloseTheDialog) {
  QDialog d;
  auto* e = new myedtW(&d, 1205, 1);
  EXPECT_EQ(e->items_menu().size(), 2u);
  EXPECT_EQ(e->items_menu()[0].texte, "Coller");
  EXPECT_EQ(e->items_menu()[1].texte, "Copier");
  auto* mime = new QMimeData;
  // The clipboard offers HTML with another face and size. After pasting, the text is kept but the
  // characters take the field's own face, object face 1.
  mime->setHtml("<span style=\"font-family:Serif; font-size:30px\">big</span>");
  mime->setText("big");
  QApplication::clipboard()->setMimeData(mime);
  e->commande_menu(myedtW::cm_coller);
  EXPECT_EQ(e->text(), "big");
  // A cursor at position 1 reports the format of the first character.
  QTextCursor c(e->document());
  c.setPosition(1);
  EXPECT_EQ(c.charFormat().font().family(), platform::installed_face(polices_objets[1]));

  {
    etat_projet marche(etat_run::en_marche);
    tape(e, Qt::Key_X, "x");
    EXPECT_EQ(e->text(), "big") << "keys are ignored while running";
    EXPECT_TRUE(e->items_menu().empty());
  }
  // Return closes the dialog with result 1 and Escape with 2. Each key is sent from a timer
  // because exec blocks until the dialog closes.
  QTimer::singleShot(0, [e] { tape(e, Qt::Key_Return, "\r"); });
  EXPECT_EQ(d.exec(), 1);
  QTimer::singleShot(0, [e] { tape(e, Qt::Key_Escape, ""); });
  EXPECT_EQ(d.exec(), 2);
  myedtW autre(nullptr, 1300, 0);
  tape(&autre, Qt::Key_Return, "\r");
  // Field 1300 has no dialog parent; there, Return inserts a line break.
  EXPECT_EQ(autre.toPlainText(), "\n") << "other fields keep Enter";
}

}  // namespace
