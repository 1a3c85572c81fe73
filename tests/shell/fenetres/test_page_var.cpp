/*
 * Tests for the variables page opened from the main window's navigator. The PageVar fixture builds
 * a fresh project, records the page, captures the journal and zeroes the run command queue and the
 * forcing count before each test. Helpers open the page on a kind, put the focus in a cell, type
 * characters as key events and commit the cell. Tests drive the page through its commands, clicks,
 * keys, clipboard, modal dialogs and run-thread callbacks, then read the project records, the
 * queue, the journal and the page state. Records, the clipboard, the search text and the recent
 * symbols are global, so tests that change the run state set it back to edition.
 */
#include <cstring>
#include <functional>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QLineEdit>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <thread>

#include "enregistrements/commande.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/liaisons_run.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/codec/symboles_recents.h"
#include "platform/keys.h"
#include "shell/palette.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/page_var/liaisons_page_var.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "fenetre_test.h"
#include "shell/demarrage/programme_en_cours.h"
#include "runtime/run/run_en_cours.h"

namespace {

// One captured journal entry: title, text and the hook's int argument. The defaulted == lets a
// test compare the whole journal vector in a single EXPECT_EQ.
struct ligne_journal_vue {
  std::string titre, texte;
  int couleur;
  bool operator==(const ligne_journal_vue&) const = default;
};

class PageVar : public FenetreTest {
 protected:
  // The fresh project is filled and copied to the tables before the window places its views and
  // the page is recorded. The navigator is built last, so ouvre finds its items.
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    w = fenetre_principale;
    w->resize(900, 600);
    w->place_vues();
    enregistre_page_var();
    // Every journal message is appended in order, so tests can assert both the exact messages and
    // the case where there are none.
    installe_temoin_journal([this](const char* t, const char* x, int c) { journal.push_back({t, x, c}); });
    // Both queue indexes start at zero, so the first post of a test lands in entrees[0] and
    // index_poste counts the posts of that test alone.
    run().file_commandes.index_poste = 0;
    run().file_commandes.index_lu = 0;
    projet().nombre_forcages = 0;
    w->construit_navigateur();
  }
  // Unhooks the journal and both run callbacks that the page installs, so a later test or thread
  // cannot reach a page that no longer exists. The page table and the saved views are then
  // removed.
  void TearDown() override {
    installe_temoin_journal(nullptr);
    liaisons_run().redessin_variables = nullptr;
    liaisons_run().periode_variables = nullptr;
    desinstalle_table("liaisons_page_var");
    efface_enregistrements_vues();
    FenetreTest::TearDown();
  }
  // The page opened by choosing the kind's item in the navigator.
  page_var* ouvre(int genre) {
    // Selecting the navigator item for the kind opens the page. Events are processed so the
    // selection is handled before page_var_ouverte is read. On a kind change the same page is
    // reused.
    w->navigateur->setCurrentItem(w->navigateur->item_de(401 + genre));
    QCoreApplication::processEvents();
    return page_var_ouverte();
  }
  void entre(page_var* p, int c) {
    p->cellule(c)->setFocus();
    QCoreApplication::processEvents();
    // If the window is not active, setFocus may not deliver a focus event. The page's handler is
    // then called directly, so cellule_focus equals c either way.
    if (p->etat().cellule_focus != c) p->cellule_gagne_focus(c);
  }
  // Sends one KeyPress per character, with no release. The key code is the upper-case character
  // and the text is as typed: "a." sends Key_A with text "a", then '.' with text ".".
  static void tape(QWidget* cible, const QString& texte) {
    for (QChar ch : texte) {
      QKeyEvent k(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
      QApplication::sendEvent(cible, &k);
    }
  }
  // Typed into cell c, then committed as leaving the cell does.
  bool saisit(page_var* p, int c, const QString& texte) {
    // Select-all and delete first, so the typed text replaces the cell's contents instead of being
    // inserted at the caret. The return value is valide_cellule_var's, true when the cell is
    // accepted.
    entre(p, c);
    p->cellule(c)->selectAll();
    p->cellule(c)->del();
    tape(p->cellule(c), texte);
    return p->valide_cellule_var();
  }

  // Filled into the project block by SetUp.
  dictionnaire dico;
  dor32_win* w = nullptr;
  // Messages captured by the hook installed in SetUp. It is reset only by tests that clear it
  // themselves.
  std::vector<ligne_journal_vue> journal;
};

// Column bases of the page's cells: cells below 16 hold initial values, 16 to 31 symbols and 32
// upward current values. A cell's index is base + row − first row. For example, integer 25 with
// first row 16 has its current value in cell 32 + 25 − 16 = 41.
constexpr int symbole = 16, courante = 32;

TEST_F(PageVar, OpensFromTheNavigatorOnTheKindChosen) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->etat().genre, ENTIER);
  EXPECT_EQ(p->onglets()->currentIndex(), ENTIER);
  EXPECT_EQ(vue_active.load(), ACTIVE_VARIABLES);
  EXPECT_EQ(p->cellule(symbole + 3)->text(), "SYS_COEFF_TEMPS");
  // Row 3 of the integers holds a system symbol, so both its symbol cell and its forcing box are
  // disabled.
  EXPECT_FALSE(p->cellule(symbole + 3)->isEnabled()) << "a system row";
  EXPECT_FALSE(p->forcage(3)->isEnabled());
  EXPECT_EQ(p->etiquette(5)->text(), "5");
  EXPECT_EQ(p->onglets()->tabText(6), "Transitions");

  // The same page shows another kind; its first row is kept per kind.
  p->defilement()->setValue(10);
  page_var* q = ouvre(SORTIE);
  EXPECT_EQ(q, p);
  EXPECT_EQ(p->etat().genre, SORTIE);
  EXPECT_EQ(p->etat().premiere_ligne, 0);
  EXPECT_TRUE(p->cellule(symbole)->isEnabled());
  ouvre(ENTIER);
  EXPECT_EQ(p->etat().premiere_ligne, 10);
  EXPECT_EQ(p->etiquette(0)->text(), "10");

  // Esc with no cell focused closes it.
  p->etat().cellule_focus = aucune_cellule;
  p->EvCommand(2);
  EXPECT_FALSE(p->isVisible());
  // The page is hidden at once, but its deletion is deferred. Only after DeferredDelete events are
  // delivered does page_var_ouverte return null and the open-view count drop to 0.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(page_var_ouverte(), nullptr);
  EXPECT_EQ(w->vues_ouvertes[vue_variables], 0);
}

TEST_F(PageVar, SymbolEditsAreCleanedCheckedAndRefused) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  // Letters are upper-cased and '.', '(' and ')' each become '_', so "a.b(c)" is stored and shown
  // as "A_B_C_".
  EXPECT_TRUE(saisit(p, symbole + 8, "a.b(c)"));
  EXPECT_EQ(fiche_projet(BIT, 8).symbole(), "A_B_C_");
  EXPECT_EQ(p->cellule(symbole + 8)->text(), "A_B_C_");
  EXPECT_TRUE(journal.empty());

  // A space typed is "_".
  EXPECT_TRUE(saisit(p, symbole + 10, "GO ON"));
  EXPECT_EQ(fiche_projet(BIT, 10).symbole(), "GO_ON");

  // A symbol already used by another row of the same kind is refused. The journal names it with
  // the kind in brackets, and row 9 stays empty.
  EXPECT_FALSE(saisit(p, symbole + 9, "A_B_C_"));
  EXPECT_EQ(fiche_projet(BIT, 9).symbole(), "");
  EXPECT_EQ(journal, (std::vector<ligne_journal_vue>{{"Existing Symbol... A_B_C_[Bits]", "", 12}}));
  EXPECT_EQ(p->etat().cellule_focus, symbole + 9) << "the focus stays in the cell";
  EXPECT_EQ(p->cellule(symbole + 9)->text(), "") << "the stored symbol shown again";
}

TEST_F(PageVar, InitialValueNotationSwitchesTheFormat) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  p->defilement()->setValue(16);
  // With first row 16, row 24 sits in view row 8, whose initial-value cell is 8.
  const int c = 24 - 16;  // initial value of integer 24
  // "16#FF" is read as base 16, giving 255, and switches the row to format 2. It is shown back in
  // lower case, and the format list follows the row's format.
  EXPECT_TRUE(saisit(p, c, "16#FF"));
  EXPECT_EQ(fiche_projet(ENTIER, 24).initiale(), 255);
  EXPECT_EQ(fiche_projet(ENTIER, 24).format(), 2);
  EXPECT_EQ(p->cellule(c)->text(), "16#ff");
  EXPECT_EQ(p->formats()->currentRow(), 2);
  // A plain number goes back to format 1.
  EXPECT_TRUE(saisit(p, c, "12"));
  EXPECT_EQ(fiche_projet(ENTIER, 24).initiale(), 12);
  EXPECT_EQ(fiche_projet(ENTIER, 24).format(), 1);
  EXPECT_EQ(p->cellule(c)->text(), "12");

  // An integer row refuses "1.5". The journal shows the text with the kind, and both the stored
  // value and the shown text stay 12.
  EXPECT_FALSE(saisit(p, c, "1.5"));
  EXPECT_EQ(journal, (std::vector<ligne_journal_vue>{{"Inadequate value...", "1.5 (Int)", 12}}));
  EXPECT_EQ(fiche_projet(ENTIER, 24).initiale(), 12);
  EXPECT_EQ(p->cellule(c)->text(), "12");
}

// An end the program does not choose (and Save) takes the cell being typed as
// leaving it or closing the page does; a refused one keeps nothing. The page
// stays open with the focus in the cell, and nothing is asked.
TEST_F(PageVar, AnEndTakesTheCellBeingTypedWithThePageOpen) {
  // One case per kind of cell. stocke reads the stored field as a string, so the same loop checks
  // symbols and integers.
  struct cas {
    const char* nom;
    int genre, cellule;
    const char* texte;
    std::function<std::string()> stocke;
    std::string attendu;  // empty: what was stored before
  };
  const cas cas_[] = {
      {"a symbol", BIT, symbole + 8, "vanne", [] { return fiche_projet(BIT, 8).symbole(); }, "VANNE"},
      {"an initial value", ENTIER, 10, "16#FF", [] { return std::to_string(fiche_projet(ENTIER, 10).initiale()); },
       "255"},
      {"a value refused", ENTIER, 11, "1.5", [] { return std::to_string(fiche_projet(ENTIER, 11).initiale()); }, ""},
  };
  for (const cas& c : cas_) {
    SCOPED_TRACE(c.nom);
    page_var* p = ouvre(c.genre);
    ASSERT_NE(p, nullptr);
    // Read before typing, so the refused case can compare against it.
    const std::string avant = c.stocke();
    entre(p, c.cellule);
    p->cellule(c.cellule)->selectAll();
    p->cellule(c.cellule)->del();
    // The text is typed but not committed. garde_saisies alone must take it.
    tape(p->cellule(c.cellule), c.texte);

    // The end path commits the cell as leaving it would. It must keep the page open and focused,
    // with no message box and no modal widget.
    liaisons_projet().garde_saisies();
    EXPECT_EQ(c.stocke(), c.attendu.empty() ? avant : c.attendu);
    EXPECT_EQ(page_var_ouverte(), p) << "the page stays open";
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(w->vues_ouvertes[vue_variables], 1);
    EXPECT_EQ(p->etat().cellule_focus, c.cellule);
    EXPECT_TRUE(boites.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(PageVar, CurrentValueWhileRunningIsPostedAsAWrite) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  p->defilement()->setValue(16);
  // The record holds 3 before the edit, so the test can see the page did not write it while
  // running.
  fiche_projet(ENTIER, 25).courante(3);
  projet().etat = etat_run::en_marche;
  // While running, the entry goes to the run queue instead of the record. The run thread applies
  // it.
  EXPECT_TRUE(saisit(p, courante + 25 - 16, "77"));
  projet().etat = etat_run::edition;
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 3) << "the run thread writes it";
  // A single CMD_ECRIT post: the variable's type, index 25, mask T_INT and modifier M_INHIBE, with
  // 77 as the value.
  ASSERT_EQ(run().file_commandes.index_poste.load(), 1);
  const commande& c = run().file_commandes.entrees[0];
  EXPECT_EQ(c.code(), CMD_ECRIT);
  EXPECT_EQ(c.variable().type(), ENTIER);
  EXPECT_EQ(c.variable().valeur(), 25);
  EXPECT_EQ(c.variable().masque(), T_INT);
  EXPECT_EQ(c.variable().modificateur(), M_INHIBE);
  EXPECT_EQ(c.valeur(), 77);

  // In edit mode the value is stored.
  EXPECT_TRUE(saisit(p, courante + 25 - 16, "78"));
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 78);
  EXPECT_EQ(run().file_commandes.index_poste.load(), 1);
}

TEST_F(PageVar, ForceBoxesWriteTheFlagAndCountWhileRunning) {
  page_var* p = ouvre(SORTIE);
  ASSERT_NE(p, nullptr);
  projet().etat = etat_run::en_marche;
  // Each click toggles the row's forcing flag. The count follows only while running: 4 on gives 1,
  // 6 on gives 2, 4 off gives 1.
  p->forcage(4)->click();
  EXPECT_EQ(fiche_projet(SORTIE, 4).forcage(), 1);
  EXPECT_EQ(projet().nombre_forcages.load(), 1);
  p->forcage(6)->click();
  EXPECT_EQ(projet().nombre_forcages.load(), 2);
  p->forcage(4)->click();
  EXPECT_EQ(fiche_projet(SORTIE, 4).forcage(), 0);
  EXPECT_EQ(projet().nombre_forcages.load(), 1);
  projet().etat = etat_run::edition;
  // In edition, clearing 6 clears the flag but leaves the count at 1.
  p->forcage(6)->click();
  EXPECT_EQ(fiche_projet(SORTIE, 6).forcage(), 0);
  EXPECT_EQ(projet().nombre_forcages.load(), 1) << "counted while running only";
}

TEST_F(PageVar, CopyCutAndPasteThroughTheClipboard) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  const char* noms[] = {"A", "B", "C"};
  // Rows 6 to 8 get symbols A, B, C and initial values 0, 1, 2, so the copy can be traced row by
  // row.
  for (int i = 0; i < 3; ++i) {
    fiche_projet(BIT, 6 + i).symbole(noms[i]);
    fiche_projet(BIT, 6 + i).initiale(i);
  }
  p->affiche_lignes_var(true);
  p->etiquette(6)->click();
  // A shift-click on label 8, through the command id, extends the selection from label 6 to rows
  // 6, 7 and 8. The middle label is drawn "< 7 >".
  p->EvCommand(page_var::id_etiquette + 8, Qt::ShiftModifier);
  EXPECT_EQ(p->etat().nombre_selectionnees(), 3);
  EXPECT_EQ(p->etiquette(7)->text(), "< 7 >");

  p->EvCommand(page_var::id_copier);
  const QMimeData* m = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(m && m->hasFormat("application/x-tandoril-variables"));
  const QByteArray bloc = m->data("application/x-tandoril-variables");
  // Copy puts one 44-byte raw record per selected row under the page's MIME type. The second
  // record is row 7's bytes exactly.
  ASSERT_EQ(bloc.size(), 3 * 44);
  EXPECT_EQ(std::memcmp(bloc.constData() + 44, fiche_projet(BIT, 7).octets, 44), 0);

  p->EvCommand(page_var::id_couper);
  EXPECT_EQ(fiche_projet(BIT, 6).symbole(), "");
  // With first row 16, label 4 is row 20. Pasting there writes the three records to rows 20 to 22,
  // initial values included.
  p->defilement()->setValue(16);
  p->etiquette(20 - 16)->click();
  p->EvCommand(page_var::id_coller);
  EXPECT_EQ(fiche_projet(BIT, 20).symbole(), "A");
  EXPECT_EQ(fiche_projet(BIT, 22).symbole(), "C");
  EXPECT_EQ(fiche_projet(BIT, 22).initiale(), 2);

  // A block made elsewhere with the same bytes pastes the same way.
  for (int i = 20; i < 23; ++i) fiche_projet(BIT, i).symbole("");
  // A block set straight on the clipboard, not by Copy, is accepted when its bytes match.
  auto* mime = new QMimeData;
  mime->setData("application/x-tandoril-variables", bloc);
  QApplication::clipboard()->setMimeData(mime);
  p->EvCommand(page_var::id_coller);
  EXPECT_EQ(fiche_projet(BIT, 21).symbole(), "B");
}

TEST_F(PageVar, DamagedClipboardBlockIsRefused) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  p->etiquette(9)->click();
  auto* mime = new QMimeData;
  // 50 bytes is not a multiple of 44, so the block is refused with the journal's reason and
  // neither row changes.
  mime->setData("application/x-tandoril-variables", QByteArray(50, 'Z'));
  QApplication::clipboard()->setMimeData(mime);
  p->EvCommand(page_var::id_coller);
  EXPECT_EQ(journal, (std::vector<ligne_journal_vue>{
                         {"Paste Variable", " : The clipboard block is not a whole number of variables", 12}}));
  EXPECT_EQ(fiche_projet(BIT, 9).symbole(), "");
  EXPECT_EQ(fiche_projet(BIT, 10).symbole(), "");
}

// A foreign record with a sound symbol but a display format and a forcing flag
// the page never writes, and an empty block: each paste is refused and says why.
TEST_F(PageVar, ForeignVariableRecordsAndEmptyBlocksAreRefusedWithTheirReason) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  p->etiquette(9)->click();
  const fiche_variable avant = fiche_projet(BIT, 9);
  // An all-zero record with a readable symbol, plus a format byte and a forcing byte set by hand.
  // The expected message shows that the format check is the one reported.
  QByteArray etrangere(44, '\0');
  std::memcpy(etrangere.data() + fiche_variable::SYMBOLE, "ETRANGER", 8);
  etrangere[fiche_variable::FORMAT] = static_cast<char>(0xEE);
  etrangere[fiche_variable::FORCAGE] = 0x55;
  const std::vector<std::pair<QByteArray, std::string>> cas = {
      {etrangere, " : A display format of the clipboard block is not 0 to 3"},
      {QByteArray(), " : The clipboard block is empty"}};
  for (const auto& [bloc, raison] : cas) {
    journal.clear();
    auto* mime = new QMimeData;
    mime->setData("application/x-tandoril-variables", bloc);
    QApplication::clipboard()->setMimeData(mime);
    p->EvCommand(page_var::id_coller);
    EXPECT_EQ(journal, (std::vector<ligne_journal_vue>{{"Paste Variable", raison, 12}}));
    // The whole record of row 9, fiche_variable::taille bytes, must match the copy taken before
    // each paste.
    EXPECT_EQ(std::memcmp(fiche_projet(BIT, 9).octets, avant.octets, fiche_variable::taille), 0) << "the row is unchanged";
  }
}

TEST_F(PageVar, RunThreadRefreshesThePageThroughPosts) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  projet().etat = etat_run::en_marche;
  // While running, a refresh request only raises the pending counter; it does not redraw.
  p->rafraichit_page_var();
  EXPECT_GT(demandes_page_var.load(), 0);
  fiche_acces(ENTIER, 2)->courante(7);
  // The run thread's steps, from a thread of their own.
  std::thread([] { liaisons_run().redessin_variables(); }).join();
  EXPECT_EQ(demandes_page_var.load(), 0);
  EXPECT_EQ(p->cellule(courante + 2)->text(), "0") << "not before the GUI thread runs the post";
  QCoreApplication::processEvents();
  EXPECT_EQ(p->cellule(courante + 2)->text(), "7");

  // Each display period then rewrites the current values only.
  fiche_acces(ENTIER, 2)->courante(8);
  const QString avant = p->cellule(symbole + 4)->text();
  fiche_projet(ENTIER, 4).symbole("CHANGED");
  // Two periods before a single processEvents. Current values are rewritten, but the symbol
  // changed in the record is not shown.
  std::thread([] {
    liaisons_run().periode_variables();
    liaisons_run().periode_variables();
  }).join();
  QCoreApplication::processEvents();
  EXPECT_EQ(p->cellule(courante + 2)->text(), "8");
  EXPECT_EQ(p->cellule(symbole + 4)->text(), avant) << "symbols untouched";

  // The row being typed into (selected) keeps what is typed.
  p->cellule_gagne_focus(courante + 2);
  p->cellule(courante + 2)->setText("12");
  fiche_acces(ENTIER, 2)->courante(9);
  fiche_acces(ENTIER, 1)->courante(5);
  std::thread([] { liaisons_run().periode_variables(); }).join();
  QCoreApplication::processEvents();
  EXPECT_EQ(p->cellule(courante + 2)->text(), "12");
  EXPECT_EQ(p->cellule(courante + 1)->text(), "5");
  // Back to edition, so later tests do not start running.
  projet().etat = etat_run::edition;
}

}  // namespace

namespace {

TEST_F(PageVar, RowLabelsSelectSystemRowsExcepted) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  // A system row's symbol overwritten in the record is put back when its label is clicked, and the
  // row is not selected.
  fiche_projet(ENTIER, 3).symbole("OOPS");
  p->etiquette(3)->click();
  EXPECT_EQ(fiche_projet(ENTIER, 3).symbole(), "SYS_COEFF_TEMPS") << "restored";
  EXPECT_EQ(p->etat().nombre_selectionnees(), 0) << "system rows are not selected in edit mode";
  p->etiquette(4)->click();
  EXPECT_EQ(p->etat().nombre_selectionnees(), 0);

  // With first row 16, label 7 is row 23. Selecting it leaves symbole_choisi empty and draws the
  // label "< 23 >".
  p->defilement()->setValue(16);
  p->etiquette(7)->click();
  EXPECT_TRUE(p->etat().selection[23]);
  EXPECT_EQ(symbole_choisi, "");
  EXPECT_EQ(p->etiquette(7)->text(), "< 23 >");
  // A selected row is drawn on the palette's blue.
  p->resize(640, 420);
  const QImage image = p->cellule(16 + 7)->grab().toImage();
  // The palette entry is read as 0x00BBGGRR: low byte red, then green, then blue. The pixel is
  // taken near the right edge, mid-height, where no text is drawn.
  const QColor bleu(programme().palette[9] & 0xFF, (programme().palette[9] >> 8) & 0xFF, (programme().palette[9] >> 16) & 0xFF);
  EXPECT_EQ(image.pixelColor(image.width() - 6, image.height() / 2), bleu);
  // Row 24 is not selected, so its symbol cell must not be blue.
  const QImage autre = p->cellule(16 + 8)->grab().toImage();
  EXPECT_NE(autre.pixelColor(autre.width() - 6, autre.height() / 2), bleu);
}

TEST_F(PageVar, IncrementNamesTheNextRow) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  p->defilement()->setValue(16);
  fiche_projet(ENTIER, 25).symbole("PUMP_09");
  fiche_projet(ENTIER, 25).format(2);
  fiche_projet(ENTIER, 25).initiale(44);
  p->affiche_lignes_var(true);
  p->etiquette(25 - 16)->click();
  // The selected row's trailing number goes up by one, giving "PUMP_10" on row 26. The row's
  // format and initial value are copied, the new row is selected and no box is shown.
  p->EvCommand(page_var::id_incrementer);
  EXPECT_EQ(fiche_projet(ENTIER, 26).symbole(), "PUMP_10");
  EXPECT_EQ(fiche_projet(ENTIER, 26).format(), 2);
  EXPECT_EQ(fiche_projet(ENTIER, 26).initiale(), 44);
  EXPECT_TRUE(p->etat().selection[26]);
  EXPECT_TRUE(boites.empty());

  fiche_projet(ENTIER, 28).symbole("PUMP");
  p->etiquette(28 - 16)->click();
  // A symbol with no trailing number shows one "Increment" box and names nothing.
  p->EvCommand(page_var::id_incrementer);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "No number on end symbol...");
  EXPECT_EQ(boites[0].titre, "Increment");
  EXPECT_EQ(fiche_projet(ENTIER, 29).symbole(), "");
}

TEST_F(PageVar, HomeAndPageUpMoves) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  p->defilement()->setValue(16);
  entre(p, 16 + 3);
  // Home scrolls to row 0. The focus keeps the same cell index, which now shows a different row.
  p->clavier_page_var(platform::VK_HOME);
  EXPECT_EQ(p->etat().premiere_ligne, 0);
  EXPECT_EQ(p->etat().cellule_focus, 16 + 3);

  p->defilement()->setValue(5);
  entre(p, 16 + 2);
  // With first row 5 and the focus on view row 2, PageUp leaves both where they were. Down then
  // moves the focus one cell.
  p->clavier_page_var(platform::VK_PRIOR);
  EXPECT_EQ(p->etat().premiere_ligne, 5);
  EXPECT_EQ(p->etat().cellule_focus, 16 + 2);
  p->clavier_page_var(platform::VK_DOWN);
  EXPECT_EQ(p->etat().cellule_focus, 16 + 3);
}

TEST_F(PageVar, SearchAsksForTheTextAndShowsTheHit) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  fiche_projet(REEL, 27).symbole("MOTOR");
  // The zero timer fires inside the modal loop that EvCommand opens, so it finds the dialog as the
  // active modal widget and answers it.
  QTimer::singleShot(0, [] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Search a string (forcing=F#)");
    d->champ()->setText("mot?r");
    // The dialog's button 14 confirms the typed text.
    d->touche(14)->click();
  });
  p->EvCommand(page_var::id_chercher);
  // The search text is kept upper-cased. "MOT?R" finds REEL 27 "MOTOR": the page switches to that
  // kind and tab, scrolls to first row 16 and selects the row.
  EXPECT_EQ(texte_recherche, "MOT?R");
  EXPECT_EQ(p->etat().genre, REEL);
  EXPECT_EQ(p->etat().premiere_ligne, 16);
  EXPECT_TRUE(p->etat().selection[27]);
  EXPECT_EQ(p->onglets()->currentIndex(), REEL);
}

TEST_F(PageVar, PickerHandsTheSymbolBack) {
  fiche_projet(ENTIER, 22).symbole("LEVEL");
  symbole_choisi.clear();
  // ouvre_page_var runs a modal loop, so the double-click is sent from inside it by the zero
  // timer.
  QTimer::singleShot(0, [] {
    auto* p = dynamic_cast<page_var*>(QApplication::activeModalWidget());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->etat().genre, ENTIER);
    QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    p->defilement()->setValue(16);
    // A double-click on the row label of integer 22 picks its symbol and closes the picker.
    QApplication::sendEvent(p->etiquette(22 - 16), &d);
  });
  // An empty operand with the integer mask opens the picker on the integer kind.
  operande o{};
  o.type(K_VIDE);
  o.masque(T_INT);
  w->ouvre_page_var(w, o);
  EXPECT_EQ(symbole_choisi, "LEVEL");
  // The picked symbol also becomes the most recent symbol.
  EXPECT_EQ(symboles_recents[0], "LEVEL");
}

}  // namespace

namespace {

TEST_F(PageVar, FormatListAndCopyWhileRunning) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  p->defilement()->setValue(16);
  fiche_projet(ENTIER, 21).symbole("TANK");
  fiche_projet(ENTIER, 21).initiale(10);
  p->etiquette(5)->click();
  p->etiquette(6)->click();
  // Clicks on labels 5 and 6, then a shift-click back on 5, leave rows 21 and 22 selected.
  p->EvCommand(page_var::id_etiquette + 5, Qt::ShiftModifier);
  ASSERT_EQ(p->etat().nombre_selectionnees(), 2);
  p->formats()->setCurrentRow(2);
  // setCurrentRow does not emit itemClicked, so the signal is emitted by hand to reach the page as
  // a click would. Format 2 goes to both selected rows only, and 10 is shown as "16#a".
  emit p->formats()->itemClicked(p->formats()->item(2));
  EXPECT_EQ(fiche_projet(ENTIER, 21).format(), 2);
  EXPECT_EQ(fiche_projet(ENTIER, 22).format(), 2);
  EXPECT_EQ(fiche_projet(ENTIER, 23).format(), 1);
  EXPECT_EQ(p->cellule(5)->text(), "16#a");

  // While running Copy gives the symbol of the row last focused as text.
  projet().etat = etat_run::en_marche;
  p->affiche_lignes_var(true);
  EXPECT_FALSE(p->bouton(page_var::id_coller)->isEnabled());
  EXPECT_TRUE(p->bouton(page_var::id_copier)->isEnabled());
  EXPECT_FALSE(p->cellule(16 + 5)->isEnabled());
  EXPECT_TRUE(p->cellule(32 + 5)->isEnabled());
  // Focusing row 21's current cell selects the row. Copy then gives its symbol as plain text and
  // as the search text.
  p->cellule_gagne_focus(32 + 5);
  EXPECT_TRUE(p->etat().selection[21]);
  p->EvCommand(page_var::id_copier);
  EXPECT_EQ(texte_recherche, "TANK");
  EXPECT_EQ(QApplication::clipboard()->text(), "TANK");
  projet().etat = etat_run::edition;
}

}  // namespace

namespace {

TEST_F(PageVar, CellMenuOffersTheRecentSymbolsOnly) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  // Recent symbols are listed newest first, so "PUMP" comes before "VALVE".
  symbole_recent("VALVE");
  symbole_recent("PUMP");
  myedt* e = p->cellule(16 + 9);
  // The cell offers the recent symbols only after the page marks it focused.
  EXPECT_TRUE(e->items_menu().empty()) << "not before the page marks it focused";
  entre(p, 16 + 9);
  auto items = e->items_menu();
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[0].texte, "PUMP");
  EXPECT_EQ(items[1].texte, "VALVE");
  for (const auto& it : items) EXPECT_NE(it.texte, "DataBase");
  e->setText("AB");
  e->selectAll();
  // With text selected, the last menu item is Copy.
  EXPECT_EQ(e->items_menu().back().texte, "Copy");
  // This menu command puts "VALVE" in the cell and marks it modified, so valide_cellule_var
  // commits it to bit 9.
  e->commande_menu(21001);
  EXPECT_EQ(e->text(), "VALVE");
  EXPECT_TRUE(e->modifie);
  EXPECT_TRUE(p->valide_cellule_var());
  EXPECT_EQ(fiche_projet(BIT, 9).symbole(), "VALVE");
}

}  // namespace

namespace {

// What the user meets in the cells: a click selects the cell's text, so typing
// replaces it; Down moves one row.
TEST_F(PageVar, ClickedCellIsReplacedByTypingAndDownMovesOneRow) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  p->activateWindow();
  QApplication::setActiveWindow(p->window());
  myedt* e = p->cellule(8);  // initial value of bit 8, showing "0"
  ASSERT_EQ(e->text(), "0");
  // Through the window, as the platform delivers a click (which gives the focus).
  const QPoint fin(e->width() - 3, e->height() / 2);  // after the text: the caret would land there
  QWindow* fenetre = e->window()->windowHandle();
  ASSERT_NE(fenetre, nullptr);
  const QPointF ici = e->mapTo(e->window(), fin);
  // Press and release at the same point, sent to the QWindow, so Qt routes them to the cell and
  // gives it the focus as a real click does.
  QMouseEvent presse(QEvent::MouseButtonPress, ici, e->mapToGlobal(fin), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent relache(QEvent::MouseButtonRelease, ici, e->mapToGlobal(fin), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(fenetre, &presse);
  QApplication::sendEvent(fenetre, &relache);
  QCoreApplication::processEvents();
  ASSERT_TRUE(e->hasFocus());
  ASSERT_EQ(p->etat().cellule_focus, 8);
  // The click selected "0", so typing "1" replaces it instead of giving "01".
  tape(e, "1");
  EXPECT_EQ(e->text(), "1");
  EXPECT_TRUE(p->valide_cellule_var());
  EXPECT_EQ(fiche_projet(BIT, 8).initiale(), 1);
  // The message is built only when the assertion fails, so journal[0] is read only when the
  // journal is not empty.
  EXPECT_TRUE(journal.empty()) << journal[0].titre;

  // Down moves the focus to the next row's cell and selects all its text, ready to be replaced.
  QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(e, &bas);
  QCoreApplication::processEvents();
  EXPECT_EQ(p->etat().cellule_focus, 9);
  EXPECT_TRUE(p->cellule(9)->hasFocus());
  EXPECT_EQ(p->cellule(9)->selectedText(), p->cellule(9)->text());
}

TEST_F(PageVar, IncrementOfARowScrolledOutOfViewNamesTheNextRowOnly) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  p->defilement()->setValue(16);
  fiche_projet(ENTIER, 25).symbole("PUMP_09");
  fiche_projet(ENTIER, 25).initiale(44);
  p->affiche_lignes_var(true);
  p->etiquette(25 - 16)->click();
  // The selected row 25 is scrolled out of view before the increment.
  p->defilement()->setValue(0);
  p->EvCommand(page_var::id_incrementer);
  EXPECT_EQ(fiche_projet(ENTIER, 26).symbole(), "PUMP_10");
  EXPECT_EQ(fiche_projet(ENTIER, 26).initiale(), 44);
  // Only row 26 is named. No other integer row gets a PUMP symbol.
  for (int i = 0; i < variables_par_type; ++i)
    if (i != 25 && i != 26) { EXPECT_EQ(fiche_projet(ENTIER, i).symbole().find("PUMP"), std::string::npos) << i; }
  // The page scrolls so that row 26 lies inside the visible rows.
  EXPECT_LE(p->etat().premiere_ligne, 26);
  EXPECT_GT(p->etat().premiere_ligne + lignes_visibles, 26) << "the new row is in view";
  EXPECT_TRUE(journal.empty());
}

TEST_F(PageVar, ClosedSearchDialogSearchesNothing) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  fiche_projet(REEL, 27).symbole("MOTOR");
  texte_recherche = "MOTOR";
  // Closing the dialog without its button must leave the previous search text, kind and selection
  // alone.
  QTimer::singleShot(0, [] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->champ()->setText("OTHER");
    d->close();
  });
  p->EvCommand(page_var::id_chercher);
  EXPECT_EQ(p->etat().genre, BIT);
  EXPECT_EQ(p->etat().nombre_selectionnees(), 0);
  EXPECT_EQ(texte_recherche, "MOTOR");
}

TEST_F(PageVar, SearchHitOnASystemRowIsNotDeleted) {
  page_var* p = ouvre(ENTIER);
  ASSERT_NE(p, nullptr);
  fiche_projet(BIT, 5).symbole("AFTER");
  QTimer::singleShot(0, [] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // "SYS_RAZ" finds BIT row 4, whose symbol is "SYS_RAZ_FORCAGE".
    d->champ()->setText("SYS_RAZ");
    d->touche(14)->click();
  });
  p->EvCommand(page_var::id_chercher);
  ASSERT_EQ(p->etat().genre, BIT);
  ASSERT_TRUE(p->etat().selection[4]);
  // Neither delete nor cut changes a system row. Row 5 next to it is untouched, and the journal's
  // last message gives the reason.
  p->EvCommand(page_var::id_supprimer);
  p->EvCommand(page_var::id_couper);
  EXPECT_EQ(fiche_projet(BIT, 4).symbole(), "SYS_RAZ_FORCAGE");
  EXPECT_EQ(fiche_projet(BIT, 5).symbole(), "AFTER");
  EXPECT_EQ(p->cellule(16 + 4 - p->etat().premiere_ligne)->text(), "SYS_RAZ_FORCAGE");
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().texte, " : System variables cannot be changed");
}

}  // namespace

// An operand field of any dialog whose owner neither follows its focus nor
// searches (the exchange settings' 1135): it keeps its focused mark itself, and
// Ctrl+F and F3 search the variables page that is open.
TEST_F(PageVar, AnOperandFieldOfAnyDialogSearchesTheOpenPage) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  // A plain dialog owning a myedt field.
  QDialog d(w);
  auto* champ = new myedt(&d, 1135, 29);
  d.show();
  QCoreApplication::processEvents();
  QFocusEvent entree(QEvent::FocusIn, Qt::OtherFocusReason);
  // The focus events are sent directly, so the field's own mark goes to 1 on entry and back to 0
  // on exit.
  QApplication::sendEvent(champ, &entree);
  EXPECT_EQ(champ->focus, 1);
  EXPECT_FALSE(champ->items_menu().empty()) << "its right-click menu opens";
  fiche_projet(REEL, 27).symbole("MOTOR");
  texte_recherche = "MOTOR";
  // F3 repeats the global search text on the open page, which switches to REEL and selects row 27.
  QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(champ, &f3);
  EXPECT_EQ(p->etat().genre, REEL);
  EXPECT_TRUE(p->etat().selection[27]);
  QFocusEvent sortie(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(champ, &sortie);
  EXPECT_EQ(champ->focus, 0);
  // The search text is global, so it is cleared for later tests.
  texte_recherche.clear();
}

namespace {

// A wheel notch as the platform delivers it (a spontaneous event, which goes up
// to the parents a widget leaves it to): to the window, over the widget.
void molette(QWidget* sous, QPoint angle) {
  QWindow* fenetre = sous->window()->windowHandle();
  ASSERT_NE(fenetre, nullptr);
  // The widget's centre is given in window coordinates for the event's position and in global
  // coordinates as well.
  const QPoint centre = sous->rect().center();
  // No pixel delta and the given angle delta. A ±120 angle is one standard wheel notch.
  QWheelEvent e(sous->mapTo(sous->window(), QPointF(centre)), sous->mapToGlobal(QPointF(centre)), QPoint(),
                angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // As QtTest delivers its spontaneous events: sendEvent would clear the mark.
  QSpontaneKeyEvent::setSpontaneous(&e);
  // notify keeps the spontaneous mark that sendEvent would clear. processEvents then runs whatever
  // the page posts in response.
  qApp->notify(fenetre, &e);
  QCoreApplication::processEvents();
}

}  // namespace

// The wheel moves the focus two rows a notch, then scrolls, wherever over the
// page it turns: over a cell, a row label, the tab strip, the scroll bar or the
// format list.
TEST_F(PageVar, WheelMovesTheFocusTwoRowsThenScrolls) {
  page_var* p = ouvre(BIT);
  ASSERT_NE(p, nullptr);
  p->activateWindow();
  QApplication::setActiveWindow(p->window());
  // The focus starts on the symbol cell of row 10, with first row 0.
  entre(p, symbole + 10);
  ASSERT_TRUE(p->cellule(symbole + 10)->hasFocus());
  ASSERT_EQ(p->etat().cellule_focus, symbole + 10);
  // Rows are cumulative: each starts from the state the previous one left. Down notches move the
  // focus 10 → 12 → 14, then scroll the first row 0 → 2 → 4. Up notches move the focus 14 → 12 →
  // 10 with the first row left at 4. A sideways notch changes nothing.
  const struct {
    const char* ou;
    QWidget* sous;
    QPoint angle;
    int focus, premiere;
  } table[] = {
      {"a cell, down", p->cellule(courante + 2), {0, -120}, symbole + 12, 0},
      {"a row label, down", p->etiquette(7), {0, -120}, symbole + 14, 0},
      {"the tab strip, down", p->onglets(), {0, -120}, symbole + 14, 2},
      {"the scroll bar, down", p->defilement(), {0, -120}, symbole + 14, 4},
      {"the format list, up", p->formats(), {0, 120}, symbole + 12, 4},
      {"a cell, up", p->cellule(symbole + 3), {0, 120}, symbole + 10, 4},
      {"a cell, sideways", p->cellule(symbole + 3), {120, 0}, symbole + 10, 4},
  };
  for (const auto& c : table) {
    molette(c.sous, c.angle);
    EXPECT_EQ(p->etat().genre, BIT) << c.ou;
    EXPECT_EQ(p->etat().cellule_focus, c.focus) << c.ou;
    EXPECT_EQ(p->etat().premiere_ligne, c.premiere) << c.ou;
    // The scroll bar's value must stay equal to the page's first row.
    EXPECT_EQ(p->defilement()->value(), c.premiere) << c.ou;
    EXPECT_TRUE(p->cellule(c.focus)->hasFocus()) << c.ou;
  }
}
