/*
 * Tests the ladder list editor liste_ladder: opening it from the navigator, inserting instructions
 * from the menu, the fifteen-line limit, closing, copying, cutting and pasting with the private
 * clipboard format, paste with increment, jump resolution when the window closes, the mouse wheel
 * and F2, the French menus, a screenshot and the list font preference. Every test opens slot 0
 * through the fixture and checks both the list items and the program lines read with L(0, n).
 */
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>

#include "editors/ladder/presse_papier_ladder.h"
#include "platform/qt/clipboard.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/traductions.h"
#include "tests/editors/ladder/fenetres/ladder_essai.h"

namespace {

class ListeLadder : public LadderFenetre {};

TEST_F(ListeLadder, AFreshListShowsItsEndLineAndACounterInsertedBeforeItShowsItsSymbol) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr) << "the navigator item opens the editor";
  EXPECT_EQ(fenetre_principale->vues[vue_liste].data(), l);
  EXPECT_EQ(l->slot(), 0);
  // A fresh list holds only the END line.
  ASSERT_EQ(l->liste()->count(), 1);
  EXPECT_EQ(texte_item(l, 0), "(* LADDER Main *)");
  EXPECT_EQ(label_item(l, 0), "END:");
  EXPECT_EQ(l->menu()->resource(), "MENU_L1");
  EXPECT_EQ(lit_gadget(gadget_etat).texte, "Ladder Main");

  l->menu()->command(CM_LAD_COMPTEUR);
  ASSERT_EQ(l->liste()->count(), 2);
  EXPECT_EQ(L(0, 0).code(), LIGNE_COMPTEUR);
  // The item's ROLE_GENRE is 0 for an instruction line.
  EXPECT_EQ(l->liste()->item(0)->data(maliste::ROLE_GENRE).toInt(), 0);
  EXPECT_EQ(texte_item(l, 0), QString::fromUtf8("\u00B1 "));
  EXPECT_EQ(label_item(l, 0), "");

  // The CURRENT VALUE typed in the counter's dialog is the item's text.
  quand_ouvert<lad_instr>([](lad_instr* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Counter (\u00B1)"));
    EXPECT_EQ(d->legende(5)->text(), "STEP");
    saisit(d, 1714, "10");
    saisit(d, 1715, "1");
    saisit(d, 1716, "0");
    saisit(d, 1719, "COUNT");
    d->bouton(1)->click();
  });
  l->selectionne({0});
  // Return on the selected item opens that line's dialog, as CM_LAD_MODIFIER does.
  touche(l->liste(), Qt::Key_Return);
  EXPECT_EQ(texte_item(l, 0), QString::fromUtf8("\u00B1 COUNT"));
  EXPECT_EQ(L(0, 0).operande_ligne(9).type(), ENTIER);
  EXPECT_EQ(L(0, 0).operande_ligne(9).valeur(), 22);
}

TEST_F(ListeLadder, TheFifteenthInstructionIsRefused) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  l->menu()->command(CM_LAD_TEMPO);
  // With the selection emptied, the insert is refused and logged.
  l->selectionne({});
  l->menu()->command(CM_LAD_EQUATION);
  EXPECT_TRUE(journal.contient("Select a Line", ERREUR));
  for (int i = 1; i < 14; ++i) {
    l->selectionne({0});
    l->menu()->command(CM_LAD_EQUATION);
  }
  ASSERT_EQ(l->lignes_utilisees(), 15);
  journal.vide();
  l->selectionne({3});
  l->menu()->command(CM_LAD_CALCUL);
  EXPECT_TRUE(journal.contient("Too many instructions...", ERREUR));
  EXPECT_EQ(l->lignes_utilisees(), 15);
  EXPECT_EQ(L(0, 3).code(), LIGNE_EQUATION);
}

TEST_F(ListeLadder, ClosingWithOnlyTheEndLineGivesLineZeroTheProgramsName) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  l->menu()->command(CM_LAD_FERMER);
  QApplication::processEvents();
  EXPECT_EQ(liste_ladder_ouverte(), nullptr);
  EXPECT_EQ(fenetre_principale->vues_ouvertes[vue_liste], 0);
  EXPECT_EQ(L(0, 0).commentaire(), "Main");
}

TEST_F(ListeLadder, CopyingTwoLinesPutsThreeRecordsTheLastOfCodeZero) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  l->menu()->command(CM_LAD_CALCUL);
  l->menu()->command(CM_LAD_EQUATION);
  l->selectionne({0, 1, 2});
  touche(l->liste(), Qt::Key_C, Qt::ControlModifier);
  const auto bloc = platform::private_clipboard(nom_format_ladder);
  ASSERT_TRUE(bloc);
  // Each record takes 108 bytes, so 324 = 3 × 108: the equation at offset 0, the calculation at
  // 108, and a closing record whose code is 0 at 216.
  ASSERT_EQ(bloc->size(), 324u) << "two lines, the END line left out, and the closing record";
  EXPECT_EQ((*bloc)[ligne_programme::CODE], LIGNE_EQUATION);
  EXPECT_EQ((*bloc)[108 + ligne_programme::CODE], LIGNE_CALCUL);
  EXPECT_EQ((*bloc)[216 + ligne_programme::CODE], 0);

  // Pasted with nothing selected, they go before the END line.
  l->selectionne({});
  touche(l->liste(), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(l->lignes_utilisees(), 5);
  EXPECT_EQ(L(0, 2).code(), LIGNE_EQUATION);
  EXPECT_EQ(L(0, 3).code(), LIGNE_CALCUL);
  EXPECT_EQ(l->selection(), (std::vector<int>{2, 3}));

  // Cut with Delete.
  touche(l->liste(), Qt::Key_Delete);
  EXPECT_EQ(l->lignes_utilisees(), 3);
  EXPECT_EQ(l->selection(), std::vector<int>{2});
}

TEST_F(ListeLadder, AForeignBlockIsRefusedWholeWithAMessage) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  // A block of two records with no closing record; the second one is a timer with an integer 99
  // written into its operand bytes.
  std::vector<uint8_t> faux(2 * 108, 0);
  faux[ligne_programme::CODE] = LIGNE_EQUATION;
  faux[108 + ligne_programme::CODE] = LIGNE_TEMPO;
  faux[108 + 36 + 7 * 9 + 1] = ENTIER;
  faux[108 + 36 + 7 * 9 + 2] = 99;  // integer 99
  platform::set_private_clipboard(nom_format_ladder, faux);
  touche(l->liste(), Qt::Key_V, Qt::ControlModifier);
  // The paste is all or nothing: the valid first record is not inserted either.
  EXPECT_EQ(l->lignes_utilisees(), 1) << "nothing pasted, not even the good first line";
  EXPECT_TRUE(journal.contient("Paste", ERREUR));
}

TEST_F(ListeLadder, PasteWithIncrementNumbersTheCopyAndMovesItToTheNextVariable) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  l->menu()->command(CM_LAD_EQUATION);
  L(0, 0).commentaire("PUMP09");
  L(0, 0).operande_ligne(9).type(SORTIE);
  L(0, 0).operande_ligne(9).valeur(3);
  l->affiche_ladder();
  l->selectionne({0});
  touche(l->liste(), Qt::Key_I, Qt::ControlModifier);
  ASSERT_EQ(l->lignes_utilisees(), 3);
  EXPECT_EQ(L(0, 0).commentaire(), "PUMP09");
  EXPECT_EQ(L(0, 1).commentaire(), "PUMP10");
  EXPECT_EQ(L(0, 1).operande_ligne(9).valeur(), 4);
  EXPECT_EQ(texte_item(l, 1), "= VALVE4");
  EXPECT_EQ(l->selection(), std::vector<int>{1});

  // Paste with Next from VALVE4: output 5 has no symbol, nothing moves.
  touche(l->liste(), Qt::Key_J, Qt::ControlModifier);
  EXPECT_TRUE(journal.contient("Paste Next", NOTE));
  EXPECT_EQ(l->lignes_utilisees(), 3);
  // Nothing to increment: the box says so.
  L(0, 1).commentaire("PUMP");
  L(0, 1).operande_ligne(9).valeur(0);
  touche(l->liste(), Qt::Key_I, Qt::ControlModifier);
  ASSERT_FALSE(boites.empty());
  EXPECT_EQ(boites.back().titre, "Paste+Inc");
  EXPECT_EQ(boites.back().texte, "Impossible to increment...");
}

TEST_F(ListeLadder, AJumpToEndResolvesAndAMissingLabelKeepsTheWindowOpen) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  l->menu()->command(CM_LAD_EQUATION);
  l->menu()->command(CM_LAD_EQUATION);
  quand_ouvert<lad_instr>([](lad_instr* d) {
    saisit(d, 1619, "JUMP#END");
    d->bouton(1)->click();
  });
  l->selectionne({0});
  l->menu()->command(CM_LAD_MODIFIER);
  EXPECT_EQ(L(0, 0).operande_ligne(9).type(), K_SAUT);
  EXPECT_EQ(texte_item(l, 0), "= JUMP#END");
  l->menu()->command(CM_LAD_FERMER);
  QApplication::processEvents();
  EXPECT_EQ(liste_ladder_ouverte(), nullptr);
  EXPECT_EQ(L(0, 0).mot_travail(), 2) << "the END line";
  EXPECT_TRUE(boites.empty());

  l = ouvre(0);
  ASSERT_NE(l, nullptr);
  quand_ouvert<lad_instr>([](lad_instr* d) {
    saisit(d, 1619, "JUMP#L9");
    d->bouton(1)->click();
  });
  l->selectionne({1});
  l->menu()->command(CM_LAD_MODIFIER);
  l->menu()->command(CM_LAD_FERMER);
  QApplication::processEvents();
  EXPECT_EQ(liste_ladder_ouverte(), l) << "the window stays open";
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "UNRESOLVED JUMP");
  EXPECT_EQ(boites[0].texte, " Program Main\n Instruction=1\n JUMP#L9");
}

TEST_F(ListeLadder, TheRightClickMenuAndTheWheelWhileEditing) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  l->menu()->command(CM_LAD_COMMENTAIRE);
  l->menu()->command(CM_LAD_COMMENTAIRE);
  l->selectionne({0});
  QWheelEvent vers_soi(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
  QApplication::sendEvent(l->liste()->viewport(), &vers_soi);
  EXPECT_EQ(l->selection(), std::vector<int>{1}) << "the wheel toward the user is Down";

  // The commentary entry edits a commentary line.
  quand_ouvert<QDialog>([](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Commentary");
    auto* champ = d->findChild<QLineEdit*>();
    ASSERT_NE(champ, nullptr);
    champ->setText("Filling the tank");
    d->accept();
  });
  // F2 on a commentary line opens the Commentary dialog; the status bar then shows the program and
  // instruction index.
  touche(l->liste(), Qt::Key_F2);
  EXPECT_EQ(L(0, 1).commentaire(), "Filling the tank");
  EXPECT_EQ(label_item(l, 1), QString::fromUtf8("\u00A9 Filling the tank"));
  EXPECT_EQ(lit_gadget(gadget_texte).texte, "Prg=0 Ins=1");
}

TEST_F(ListeLadder, MenusOfTheFrenchBuild) {
  // The French translations are removed again at the end so that the other tests keep the English
  // texts.
  ASSERT_TRUE(installe_traductions(":/i18n/dor32nexo_fr.qm"));
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->menu()->action(CM_LAD_FERMER)->text(), "&Fermer");
  EXPECT_EQ(l->menu()->action(CM_LAD_COLLER_INCREMENT)->text(), QString::fromUtf8("Dupliquer + &Incrément"));
  EXPECT_EQ(l->menu()->action(CM_LAD_CALCUL)->text(), "&Bloc Calcul");
  quand_ouvert<lad_instr>([](lad_instr* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Equation Booléenne (=)"));
    EXPECT_EQ(d->legende(9)->text(), "SORTIE");
    EXPECT_EQ(d->bouton(2)->text(), "Annuler");
    d->bouton(2)->click();
  });
  l->menu()->command(CM_LAD_EQUATION);
  l->menu()->command(CM_LAD_MODIFIER);
  retire_traductions();
}

TEST_F(ListeLadder, Screenshot) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  for (uint16_t code : {LIGNE_COMMENTAIRE, LIGNE_CALCUL, LIGNE_TEMPO, LIGNE_COMPTEUR, LIGNE_EQUATION}) {
    l->selectionne({0});
    l->EvCommand(660 + (code - 10) / 10);
  }
  L(0, 0).label("L1");
  L(0, 0).operande_ligne(9).type(SORTIE);
  L(0, 0).operande_ligne(9).valeur(0);
  L(0, 1).operande_ligne(9).type(ENTIER);
  L(0, 1).operande_ligne(9).valeur(22);
  L(0, 2).operande_ligne(9).type(ENTIER);
  L(0, 2).operande_ligne(9).valeur(23);
  L(0, 4).commentaire("Pump control");
  l->affiche_ladder();
  l->selectionne({1});
  fenetre_principale->resize(900, 500);
  QApplication::processEvents();
  const QImage image = l->grab().toImage();
  ASSERT_TRUE(image.save(QString::fromUtf8(DOSSIER_CONSTRUCTION "/liste_ladder.png")));
  // The selected item is drawn white on dark blue.
  const QRect r = l->liste()->visualItemRect(l->liste()->item(1)).translated(l->liste()->mapTo(l, QPoint(0, 0)));
  EXPECT_EQ(image.pixelColor(r.right() - 3, r.center().y()), QColor(0, 0, 128));
}

}  // namespace

namespace {

TEST_F(ListeLadder, ANewListFontSizeShowsAtOnce) {
  liste_ladder* l = ouvre(0);
  ASSERT_NE(l, nullptr);
  const int16_t avant = programme().preferences.police_ladder;
  programme().preferences.police_ladder = 22;
  suites_preferences(*fenetre_principale);
  // The text height is points × pixels per inch / 72 in integer arithmetic: 22 pt at 96 dpi gives
  // 2112 / 72 = 29.
  EXPECT_EQ(l->liste()->hauteur_texte, 22 * programme().pixels_par_pouce_y / 72);
  EXPECT_EQ(l->liste()->retrait_texte, 110);
  // The preference is restored so that later tests see the previous font size.
  programme().preferences.police_ladder = avant;
}

}  // namespace
