/*
 * Tests the lad_instr dialog opened from the ladder list editor: field validation for timers and
 * counters, moving between instructions with Next, the key mapping for tolerance operators, and
 * the dialog's behaviour while the program runs. Each test builds the list with liste(), registers
 * a handler with quand_ouvert, then selects a line and sends CM_LAD_MODIFIER; the handler runs
 * while that command is executing, so results are checked on the lines after it returns. The
 * handler types into fields by id, clicks OK (button 1) or Cancel (button 2), and checks the log,
 * the focus and the colours. The running tests set projet().etat to en_marche, call the run-side
 * entry points from a separate std::thread, and set the state back to edition at the end.
 */
#include <QFrame>
#include <cstring>
#include <thread>

#include "editors/ladder/liaisons_ladder.h"
#include "runtime/run/file_commandes.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "tests/editors/ladder/fenetres/ladder_essai.h"
#include "tests/shell/fenetres/touches_clavier.h"

namespace {

class LadInstr : public LadderFenetre {
 protected:
  // The editor on slot 0 with these instructions before its END line.
  liste_ladder* liste(std::initializer_list<int> commandes) {
    liste_ladder* l = ouvre(0);
    if (!l) return nullptr;
    for (int c : commandes) {
      l->selectionne({l->lignes_utilisees() - 1});
      l->EvCommand(c);
    }
    return l;
  }
  // Converts a programme palette entry to a QColor through its red, green and blue parts, so that
  // it can be compared with widget palettes.
  static QColor couleur(int index) {
    const COLORREF c = programme().palette[static_cast<size_t>(index)];
    return QColor(rouge(c), vert(c), bleu(c));
  }
  // The background colour of caption i, which changes with the live value while the program runs.
  static QColor fond_legende(lad_instr* d, int i) { return d->legende(i)->palette().color(QPalette::Window); }
};

TEST_F(LadInstr, ATimerWithTimeBasisZeroIsRefusedWithARedLineAndTheFocusOnItsField) {
  liste_ladder* l = liste({CM_LAD_TEMPO});
  ASSERT_NE(l, nullptr);
  bool vu = false;
  quand_ouvert<lad_instr>([this, &vu](lad_instr* d) {
    EXPECT_EQ(d->windowTitle(), "Timer (@)");
    EXPECT_EQ(d->legende(5)->text(), "TIME BASIS (ms)");
    saisit(d, 1714, "100");
    saisit(d, 1715, "0");
    saisit(d, 1716, "0");
    saisit(d, 1719, "COUNT");
    // The focus is placed on field 0 first so that the later check can show that the refusal moved
    // it to the faulty field.
    d->champ(0)->setFocus();
    d->bouton(1)->click();
    EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
    EXPECT_TRUE(journal.contient("Attempting a not null value...", ERREUR));
    // The refusal moves the focus to field 5, the field whose caption was checked as TIME BASIS
    // above.
    EXPECT_EQ(d->focusWidget(), d->champ(5));
    saisit(d, 1715, "100");
    d->bouton(1)->click();
    vu = true;
  });
  l->selectionne({0});
  l->EvCommand(CM_LAD_MODIFIER);
  ASSERT_TRUE(vu);
  EXPECT_EQ(L(0, 0).operande_ligne(5).valeur(), 100);
  // The symbol COUNT typed in field 1719 is stored in operand 9 as index 22.
  EXPECT_EQ(L(0, 0).operande_ligne(9).valeur(), 22);
  EXPECT_EQ(texte_item(l, 0), "@ COUNT");
}

TEST_F(LadInstr, ACounterWithoutThresholdsOrATypingErrorStaysOpen) {
  liste_ladder* l = liste({CM_LAD_COMPTEUR});
  ASSERT_NE(l, nullptr);
  quand_ouvert<lad_instr>([this](lad_instr* d) {
    // Only field 1715 is filled, so the first OK is refused because the other values are missing;
    // the focus goes to field 4.
    saisit(d, 1715, "1");
    d->bouton(1)->click();
    EXPECT_TRUE(journal.contient("Inadequate value...", ERREUR));
    EXPECT_EQ(d->focusWidget(), d->champ(4));
    saisit(d, 1714, "NO_SUCH_SYMBOL");
    d->bouton(1)->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(journal.contient("Typing Error...", ERREUR));
    EXPECT_EQ(d->focusWidget(), d->champ(4));
    d->bouton(2)->click();
  });
  l->selectionne({0});
  l->EvCommand(CM_LAD_MODIFIER);
  EXPECT_EQ(L(0, 0).operande_ligne(5).type(), K_VIDE) << "Cancel keeps the line";
}

TEST_F(LadInstr, NextKeepsTheChangesAndCancelAfterNextDiscardsOnlyItsOwn) {
  liste_ladder* l = liste({CM_LAD_EQUATION, CM_LAD_COMMENTAIRE, CM_LAD_EQUATION});
  ASSERT_NE(l, nullptr);
  std::vector<int> lignes_vues;
  std::function<void(lad_instr*)> troisieme = [&](lad_instr* d) {
    lignes_vues.push_back(l->selection().front());
    EXPECT_EQ(d->champ(9)->text(), "VALVE3") << "Next on the last instruction reopens it";
    saisit(d, 1619, "VALVE4");
    d->bouton(2)->click();
  };
  std::function<void(lad_instr*)> deuxieme = [&](lad_instr* d) {
    lignes_vues.push_back(l->selection().front());
    saisit(d, 1619, "VALVE3");
    quand_ouvert<lad_instr>(troisieme);
    d->bouton(1604)->click();
  };
  quand_ouvert<lad_instr>([&](lad_instr* d) {
    lignes_vues.push_back(l->selection().front());
    saisit(d, 1619, "LAMP");
    quand_ouvert<lad_instr>(deuxieme);
    touche(d->champ(3), Qt::Key_Down);
  });
  l->selectionne({0});
  l->EvCommand(CM_LAD_MODIFIER);
  EXPECT_EQ(lignes_vues, (std::vector<int>{0, 2, 2})) << "the commentary is skipped";
  EXPECT_EQ(L(0, 0).operande_ligne(9).type(), SORTIE);
  EXPECT_EQ(L(0, 0).operande_ligne(9).valeur(), 0);
  // VALVE3 from the second dialog stays stored as output 3 even though the third dialog, on the
  // same line, was cancelled.
  EXPECT_EQ(L(0, 2).operande_ligne(9).valeur(), 3);
  EXPECT_EQ(l->selection(), std::vector<int>{2});
}

// "?" is typed with Shift on the US "/ ?" key: the tolerance operators ?1 to ?10
// reach an operand field and are stored as their keyword; "/" typed with Shift
// still puts the negation in front.
TEST_F(LadInstr, ShiftWithTheUsSlashKeyTypesTheQuestionMarkOfTheToleranceOperators) {
  using namespace touches;
  liste_ladder* l = liste({CM_LAD_EQUATION, CM_LAD_CALCUL});
  ASSERT_NE(l, nullptr);
  bool vu = false;
  quand_ouvert<lad_instr>([&vu](lad_instr* d) {
    EXPECT_EQ(d->windowTitle(), "Boolean Equation (=)");
    d->champ(0)->setFocus();
    d->champ(0)->selectAll();
    presse(d->champ(0), {us_maj_barre, chiffre_1});
    EXPECT_EQ(d->champ(0)->text(), "?1");
    d->champ(1)->setFocus();
    d->champ(1)->selectAll();
    // pave_maj_barre is typed last, yet the result starts with "/", so the negation goes to the
    // front of the field and is not inserted at the cursor.
    presse(d->champ(1), {lettre_i, lettre_n, chiffre_1, pave_maj_barre});
    EXPECT_EQ(d->champ(1)->text(), "/#IN1");
    vu = true;
    d->bouton(2)->click();
  });
  l->selectionne({0});
  l->EvCommand(CM_LAD_MODIFIER);
  ASSERT_TRUE(vu);

  vu = false;
  quand_ouvert<lad_instr>([&vu](lad_instr* d) {
    EXPECT_EQ(d->windowTitle(), "Calculation Block (->)");
    d->champ(7)->setFocus();
    d->champ(7)->selectAll();
    presse(d->champ(7), {us_maj_barre, chiffre_5});
    EXPECT_EQ(d->champ(7)->text(), "?5");
    vu = true;
    d->bouton(1)->click();
    EXPECT_FALSE(d->isVisible()) << "OK takes the operator";
    if (d->isVisible()) d->bouton(2)->click();
  });
  l->selectionne({1});
  l->EvCommand(CM_LAD_MODIFIER);
  ASSERT_TRUE(vu);
  const uint8_t* operateur = L(0, 1).octets + ligne_programme::OPERANDES + 7 * operande::taille;
  EXPECT_EQ(operateur[operande::TYPE], 88) << "OPERATOR holds the keyword ?5";
  EXPECT_EQ(operateur[operande::MASQUE], T_INSTR);
}

TEST_F(LadInstr, TheRunThreadClosesAnOpenDialogAsCancelDoes) {
  liste_ladder* l = liste({CM_LAD_CALCUL});
  ASSERT_NE(l, nullptr);
  // A full copy of the line is taken so that the whole record can be compared byte by byte after
  // the dialog closes.
  const ligne_programme avant = L(0, 0);
  projet().etat = etat_run::en_marche;
  bool vu = false;
  quand_ouvert<lad_instr>([&](lad_instr* d) {
    d->champ_commentaire()->setText("CHANGED");
    // The request comes from another thread, as it would from the run thread; processEvents lets
    // the GUI thread act on it. If the dialog is still visible, Cancel is clicked so that the test
    // does not hang.
    std::thread([] { liaisons_ladder().ferme_dialogue_instruction(); }).join();
    QApplication::processEvents();
    vu = !d->isVisible();
    if (!vu) d->bouton(2)->click();
  });
  l->selectionne({0});
  l->EvCommand(CM_LAD_MODIFIER);
  EXPECT_TRUE(vu) << "closed by the run thread's request";
  // dialogue_lad_ouvert is -1 once no instruction dialog is open.
  EXPECT_EQ(dialogue_lad_ouvert.load(), -1);
  EXPECT_EQ(std::memcmp(L(0, 0).octets, avant.octets, sizeof avant.octets), 0) << "nothing stored";
  projet().etat = etat_run::edition;
}

TEST_F(LadInstr, WhileRunningACaptionClickPostsAClickEditAndTheCaptionsFollowTheValues) {
  liste_ladder* l = liste({CM_LAD_CALCUL});
  ASSERT_NE(l, nullptr);
  ligne_programme& c = L(0, 0);
  c.operande_ligne(0).type(ENTREE);
  c.operande_ligne(0).valeur(1);
  c.operande_ligne(2).type(ENTIER);
  c.operande_ligne(2).valeur(22);
  projet().etat = etat_run::en_marche;
  // Both queue indexes are reset so the posted click lands in entrees[0] and index_poste goes from
  // 0 to 1.
  run().file_commandes.index_poste = 0;
  run().file_commandes.index_lu = 0;
  bool vu = false;
  quand_ouvert<lad_instr>([&](lad_instr* d) {
    // While open, dialogue_lad_ouvert holds the dialog's number: 1800 for the calculation block,
    // the same number as in its screenshot file name.
    EXPECT_EQ(dialogue_lad_ouvert.load(), 1800);
    EXPECT_FALSE(d->champ(0)->isEnabled()) << "operands are read-only while running";
    EXPECT_TRUE(d->champ_commentaire()->isEnabled());
    EXPECT_EQ(fond_legende(d, 0), couleur(L_GRAY));
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(d->legende(0), &clic);
    ASSERT_EQ(run().file_commandes.index_poste.load(), 1);
    const commande& posee = run().file_commandes.entrees[0];
    EXPECT_EQ(posee.code(), CMD_CLIC);
    EXPECT_EQ(posee.variable().type(), ENTREE);
    EXPECT_EQ(posee.variable().valeur(), 1);
    // The run thread executes it and asks for the refresh; the dialog follows.
    fiche_acces(ENTREE, 1)->courante(1);
    fiche_acces(ENTIER, 22)->courante(1234);
    std::thread([] { liaisons_run().periode_programmes(); }).join();
    QApplication::processEvents();
    EXPECT_EQ(fond_legende(d, 0), couleur(L_GREEN));
    EXPECT_EQ(d->legende(2)->text(), "1234");
    vu = true;
    d->bouton(2)->click();
  });
  l->selectionne({0});
  l->EvCommand(CM_LAD_MODIFIER);
  EXPECT_TRUE(vu);
  EXPECT_EQ(dialogue_lad_ouvert.load(), -1);
  projet().etat = etat_run::edition;
}

TEST_F(LadInstr, ScreenshotsOfTheThreeDialogs) {
  liste_ladder* l = liste({CM_LAD_EQUATION, CM_LAD_TEMPO, CM_LAD_CALCUL});
  ASSERT_NE(l, nullptr);
  // Sets operand i of line ligne to a variable of the given type and index.
  auto variable = [](int ligne, int i, int type, int indice) {
    L(0, ligne).operande_ligne(i).type(static_cast<uint8_t>(type));
    L(0, ligne).operande_ligne(i).valeur(indice);
  };
  variable(0, 0, ENTREE, 1);
  variable(0, 9, SORTIE, 0);
  L(0, 0).label("L1");
  variable(1, 0, ENTREE, 1);
  variable(1, 9, ENTIER, 22);
  variable(2, 2, ENTIER, 22);
  variable(2, 9, ENTIER, 23);
  L(0, 2).operande_ligne(7).type(53);  // "/"
  // Each entry lists a line to open, its screenshot file and the number of frames its dialog is
  // expected to have.
  struct {
    int ligne;
    const char* fichier;
    int cadres;
  } dialogues[] = {{0, "/lad_instr_1600.png", 8}, {1, "/lad_instr_1700.png", 11}, {2, "/lad_instr_1800.png", 9}};
  for (const auto& c : dialogues) {
    quand_ouvert<lad_instr>([&c](lad_instr* d) {
      QApplication::processEvents();
      EXPECT_EQ(d->nombre_cadres(), c.cadres);
      const QImage image = d->grab().toImage();
      EXPECT_TRUE(image.save(QString::fromUtf8(DOSSIER_CONSTRUCTION) + c.fichier));
      // The left rail is a black line; a variable's field is yellow, an unused one light gray.
      const QWidget* rail = d->findChild<QFrame*>(QString::number(d->base() + 33));
      ASSERT_NE(rail, nullptr);
      EXPECT_EQ(image.pixelColor(rail->geometry().center()), QColor(Qt::black));
      EXPECT_EQ(d->champ(c.ligne == 2 ? 2 : 0)->palette().color(QPalette::Base), couleur(YELLOW));
      EXPECT_EQ(d->champ(c.ligne == 2 ? 1 : 3)->palette().color(QPalette::Base), couleur(L_GRAY));
      d->bouton(2)->click();
    });
    l->selectionne({c.ligne});
    l->EvCommand(CM_LAD_MODIFIER);
  }
}

}  // namespace
