/*
 * Exercises the editor control itself: the F1 and F2 commentary marks, positions counted in stored
 * text against the document, and the length limit. It also covers Cancel going back to stored
 * text, colours checked by pixels of a screenshot, copy and paste with recent symbols,
 * double-click selection, and inserting a variable picked in the variables page. Stored positions
 * count a line end as two characters ("\r\n"), while the document counts one.
 */
#include <QClipboard>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

#include "editors/litteral/fenetres/menus_litteral.h"
#include "litteral_essai.h"
#include "editors/litteral/modeles_litteral.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/codec/symboles_recents.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/page_var.h"

TEST_F(LitteralFenetre, F1TwiceOnALineAddsThenRemovesTheCommentaryMark) {
  ouvre_texte(2, "X = 1\r\nY = 2");
  // Position 9 lies inside "Y = 2", since "X = 1\r\n" takes 7.
  editeur().selectionne(9, 9);
  touche(&editeur(), Qt::Key_F1);
  EXPECT_EQ(editeur().texte_stocke(), "X = 1\r\n(* Y = 2");
  const QTextBlock b = editeur().document()->findBlockByNumber(1);
  const QTextCharFormat f = b.begin().fragment().charFormat();
  EXPECT_TRUE(f.fontItalic()) << "in the commentary colour";
  touche(&editeur(), Qt::Key_F1);
  EXPECT_EQ(editeur().texte_stocke(), "X = 1\r\nY = 2");
  // F2 works on the same line and appends " *)".
  touche(&editeur(), Qt::Key_F2);
  EXPECT_EQ(editeur().texte_stocke(), "X = 1\r\nY = 2 *)");
  touche(&editeur(), Qt::Key_F2);
  EXPECT_EQ(editeur().texte_stocke(), "X = 1\r\nY = 2");
}

TEST_F(LitteralFenetre, PositionsCountTheStoredLineEnds) {
  litteral& l = ouvre_texte(2, "A = 1\r\nB = 22\r\nC = 333");
  EXPECT_EQ(editeur().longueur_texte(), 22);
  EXPECT_EQ(editeur().debut_ligne(2), 15);
  // From the 'B' of line 2 to after "33" of line 3.
  editeur().selectionne(7, 21);
  EXPECT_EQ(editeur().textCursor().selectionStart(), 6) << "one separator per line end in the document";
  // Stored 21 lies after two line ends, so it becomes 21 - 2 = 19 in the document.
  EXPECT_EQ(editeur().textCursor().selectionEnd(), 19);
  editeur().position_editeur();
  EXPECT_EQ(lit_gadget(gadget_texte).texte, "Line=3/3 (22 car)");
  l.sauve_litteral(true);
  EXPECT_EQ(page(2).debut_selection(), 7);
  EXPECT_EQ(page(2).fin_selection(), 21);
  EXPECT_EQ(page(2).longueur_texte(), 22);
  EXPECT_EQ(page(2).nombre_lignes(), 3);
  // A position on a line end stands for the end of its line.
  EXPECT_EQ(editeur().vers_document(6), 5);
  // Stored 13 is the "\r" after "B = 22". It maps to document 12, and 12 maps back to 13.
  EXPECT_EQ(editeur().vers_stocke(editeur().vers_document(13)), 13);

  // The stored selection comes back when the program is loaded again.
  l.programme_charge = -1;
  l.charge_litteral(1);
  int debut, fin;
  editeur().selection(debut, fin);
  EXPECT_EQ(debut, 7);
  EXPECT_EQ(fin, 21);
}

TEST_F(LitteralFenetre, ATextAtItsLimitTakesNoMoreTyping) {
  ouvre_texte(2, std::string(1613, 'A'));
  editeur().selectionne(1613, 1613);
  // 1613 + 2 = 1615: the line end fits, and nothing more can be typed after it.
  touche(&editeur(), Qt::Key_Return);
  EXPECT_EQ(editeur().longueur_texte(), 1615) << "a line end is two characters";
  tape(&editeur(), "B");
  EXPECT_EQ(editeur().longueur_texte(), 1615);
  editeur().selectionne(0, 1);
  tape(&editeur(), "C");
  EXPECT_EQ(editeur().texte_stocke().substr(0, 2), "CA") << "typing over a selection fits";
}

TEST_F(LitteralFenetre, CancelGoesBackToTheTextAsLoadedThenAsItWasBeforeTheLastStore) {
  litteral& l = ouvre_texte(2, "A = 1");
  editeur().selectionne(5, 5);
  tape(&editeur(), "2");
  // Ctrl+Z undoes the typed "2" only.
  touche(&editeur(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editeur().texte_stocke(), "A = 1");
  tape(&editeur(), "\nB = 2");
  l.sauve_litteral(true);
  const std::string stocke = page(2).texte();
  tape(&editeur(), "\nC = 3");
  // After a store, Cancel goes past the stored text to the text as it was before that store.
  l.EvCommand(CM_LITT_ANNULER);
  EXPECT_EQ(editeur().texte_stocke(), "A = 1") << "the text before that store";
  EXPECT_NE(stocke, "A = 1");
}

TEST_F(LitteralFenetre, AColouredProgramOnScreen) {
  fiche_projet(ENTIER, 21).symbole("LEVEL");
  fiche_projet(SORTIE, 0).symbole("PUMP");
  fiche_projet(ENTIER, 22).symbole("COUNT");
  w->resize(900, 500);
  // The views are placed so the editor has its full size before the screenshot.
  w->place_vues();
  litteral& l = ouvre_texte(2, "(* Level control *)\r\nIf LEVEL > 80 Then\r\nPUMP = 1\r\nElse\r\nPUMP = 0\r\n"
                               "End_If\r\nCOUNT = Max(COUNT;10)");
  l.EvCommand(CM_LITT_VALIDER);
  QApplication::processEvents();
  EXPECT_EQ(editeur().texte_ligne(2), "\tPUMP = 1");
  const QImage image = l.grab().toImage();
  image.save(QString::fromUtf8(DOSSIER_CONSTRUCTION) + "/litteral_editeur.png");

  // The pixels of a token in its colour: the keyword If red, the commentary violet.
  auto pixels = [&](int debut, int fin, auto couleur_voulue) {
    QTextCursor c(editeur().document());
    // The rectangles of the caret at the token's start and end bound the x range; the line's
    // height bounds y.
    c.setPosition(editeur().vers_document(debut));
    const QRect a = editeur().cursorRect(c);
    c.setPosition(editeur().vers_document(fin));
    const QRect b = editeur().cursorRect(c);
    // The image is of the whole window, so viewport coordinates are shifted by the viewport's
    // place in it.
    const QPoint origine = editeur().viewport()->mapTo(&l, QPoint(0, 0));
    int n = 0;
    for (int x = a.left(); x < b.left(); ++x)
      for (int y = a.top(); y <= a.bottom(); ++y) n += couleur_voulue(image.pixelColor(origine + QPoint(x, y))) ? 1 : 0;
    return n;
  };
  const int si = static_cast<int>(editeur().texte_stocke().find("If"));
  EXPECT_GT(pixels(si, si + 2, [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }), 5);
  // Stored 0 to 19 is the whole "(* Level control *)" line.
  EXPECT_GT(pixels(0, 19, [](QColor c) { return c.blue() > 120 && c.red() > 80 && c.green() < 60; }), 5);
  const int max = static_cast<int>(editeur().texte_stocke().find("Max"));
  EXPECT_GT(pixels(max, max + 3, [](QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; }), 5)
      << "a function in blue";
}

TEST_F(LitteralFenetre, CopyNotesAKnownSymbolAndPasteGoesInAfterTwoBlanksThenTidied) {
  fiche_projet(ENTIER, 21).symbole("LEVEL");
  symboles_recents.fill("");
  ouvre_texte(2, "LEVEL = 1");
  editeur().selectionne(0, 6);
  // Ctrl+Insert copies "LEVEL ", with its blank, but notes the symbol without it.
  touche(&editeur(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(symboles_recents[0], "LEVEL") << "less its trailing blank";
  EXPECT_EQ(QApplication::clipboard()->text(), "LEVEL ");
  editeur().selectionne(9, 9);
  touche(&editeur(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editeur().texte_stocke(), "LEVEL = 1 LEVEL");
  // The recent-symbol command inserts the symbol noted first.
  editeur().EvCommand(myeditor::CM_ED_RECENT);
  EXPECT_EQ(editeur().texte_stocke(), "LEVEL = 1 LEVEL LEVEL");
  editeur().selectionne(0, 1);
  touche(&editeur(), Qt::Key_Insert, Qt::ControlModifier);
  // Copying "L" adds no recent symbol, so the second entry stays empty.
  EXPECT_EQ(symboles_recents[1], "") << "\"L\" is no symbol";
}

TEST_F(LitteralFenetre, ADoubleClickSelectsTheWholeRunBetweenBlanks) {
  ouvre_texte(2, "Call 'PUMPS'");
  QTextCursor c(editeur().document());
  // Position 8 lies inside PUMPS. The quotes are not blanks, so the selection takes them too.
  c.setPosition(8);
  const QPoint p = editeur().cursorRect(c).center();
  QMouseEvent clic(QEvent::MouseButtonDblClick, p, editeur().viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(editeur().viewport(), &clic);
  int debut, fin;
  editeur().selection(debut, fin);
  EXPECT_EQ(editeur().texte_stocke().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)), "'PUMPS'") << "the control took the word alone";
}

TEST_F(LitteralFenetre, InsertVariableTakesTheSymbolChosenInTheVariablesPage) {
  enregistre_page_var();
  fiche_projet(ENTIER, 22).symbole("LEVEL");
  litteral& l = ouvre_texte(2, "X =");
  editeur().selectionne(3, 3);
  // The variables page opens modal, so its answer is queued to run once its event loop starts.
  QTimer::singleShot(0, [] {
    auto* p = dynamic_cast<page_var*>(QApplication::activeModalWidget());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->etat().genre, ENTIER) << "on the integers at first";
    QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    // Scrolled to 16, the label at row 22 - 16 = 6 is integer 22, named LEVEL.
    p->defilement()->setValue(16);
    QApplication::sendEvent(p->etiquette(22 - 16), &d);
  });
  l.EvCommand(CM_INSERE_VARIABLE);
  EXPECT_EQ(editeur().texte_stocke(), "X = LEVEL");
  EXPECT_EQ(page(2).texte(), "X = LEVEL") << "stored at once";
  // The editor keeps the type and index last chosen.
  EXPECT_EQ(l.genre_variable, ENTIER);
  EXPECT_EQ(l.indice_variable, 22);
}
