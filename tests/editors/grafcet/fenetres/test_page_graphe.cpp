/*
 * Tests the grafcet page editor page_graphe through the GrapheEssai fixture. Each test writes
 * cells into the project block, opens the window with ouvre, then drives it with clicks, drags,
 * keys and menu commands. Results are read back from the cells (C), from the window's set of used
 * step numbers (etapes), from the message journal, from dialog answers and titles, and from screen
 * pixels. The tests cover layout, placing tools, copy, cut and paste through the private clipboard
 * format, drag moves that cut first and restore on failure, the XOR rubber band, links, Check,
 * Renumber, menus, the French translation, clicks in run mode and damaged data.
 */
#include "editors/grafcet/fenetres/page_graphe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <cstring>
#include <functional>

#include "editors/grafcet/fenetres/menus_grafcet.h"
#include "platform/keys.h"
#include "platform/qt/clipboard.h"
#include "runtime/grafcet/evolution_grafcet.h"
#include "runtime/run/file_commandes.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/traductions.h"
#include "tests/editors/grafcet/fenetres/graphe_essai.h"

namespace {

using platform::VK_DELETE;
using platform::VK_ESCAPE;

class PageGraphe : public GrapheEssai {};

// Returns the private clipboard's bytes in the grafcet block format, or an empty vector when it
// holds none, so two reads can be compared either way.
std::vector<uint8_t> presse_papier() {
  const auto b = platform::private_clipboard(format_bloc_grafcet);
  return b ? *b : std::vector<uint8_t>{};
}

}  // namespace

// The cell side and the grid origin follow the window size: 27 at (49,20) for 800×600, and 35 at
// (57,24) for 1024×768.
TEST_F(PageGraphe, TheCellsAreLaidOutOnTheViewArea) {
  page_graphe& p = ouvre(800, 600);
  EXPECT_EQ(p.geometrie().cote, 27);
  EXPECT_EQ(p.geometrie().origine_x, 49);
  EXPECT_EQ(p.geometrie().origine_y, 20);
  p.resize(1024, 768);
  QApplication::processEvents();
  EXPECT_EQ(p.geometrie().cote, 35);
  EXPECT_EQ(p.geometrie().origine_x, 57);
  EXPECT_EQ(p.geometrie().origine_y, 24);
  // The grid of the edit state: light grey lines every 35 pixels, the cells white.
  EXPECT_EQ(pixel(57, 100), programme().palette[L_GRAY]);
  EXPECT_EQ(pixel(57 + 35, 100), programme().palette[L_GRAY]);
  EXPECT_EQ(pixel(57 + 17, 100), 0xFFFFFFu);
}

// Steps 0 and 1 are on page 0, step 3 on page 1 and step 4 on page 2. The highest number across
// all pages is 4, so 5 is proposed.
TEST_F(PageGraphe, ANewStepIsProposedTheNumberAfterTheHighestUsed) {
  etape(0, 0, 0, 0);
  etape(0, 0, 2, 1);
  etape(1, 0, 0, 3);
  etape(2, 0, 0, 4);
  page_graphe& p = ouvre();
  p.EvCommand(CM_GRF_ETAPE);
  EXPECT_TRUE(p.menu()->action(CM_GRF_ETAPE)->isChecked());
  // The answer is queued before the click that opens the Step dialog.
  repond_dialogue("5");
  clic(5, 5);
  EXPECT_EQ(titre_dialogue, "Step");
  EXPECT_EQ(texte_dialogue, "X_0005") << "the operand's text: the symbol of step 5";
  EXPECT_EQ(C(0, 5, 5).nature(), CASE_ETAPE);
  EXPECT_EQ(C(0, 5, 5).variable().valeur(), 5);
  EXPECT_TRUE(p.etapes.utilisee(5));
  // After one placement the tool falls back to selection and the menu check is cleared.
  EXPECT_EQ(p.outil, OUTIL_SELECTION) << "a placing tool lasts until the window is painted again";
  EXPECT_FALSE(p.menu()->action(CM_GRF_ETAPE)->isChecked());
  const point_grafcet k = coin(5, 5);
  EXPECT_EQ(pixel(k.x + 1, k.y + 13), 0x000000u) << "the step's frame is drawn";

  // Cancel leaves the cell empty; Enter on a step opens its dialog on its number.
  p.EvCommand(CM_GRF_TRANSITION);
  // Cancelling the Transition dialog leaves the cell empty.
  repond_dialogue("", false);
  clic(5, 6);
  EXPECT_EQ(titre_dialogue, "Transition");
  EXPECT_EQ(C(0, 5, 6).nature(), CASE_VIDE);
  clic(5, 5);
  repond_dialogue("3");
  // Enter on the selected step reopens its dialog showing X_0005. The queued answer 3 names a step
  // in use, so "Existing Step" is logged and the number stays 5.
  touche(platform::VK_RETURN);
  EXPECT_EQ(texte_dialogue, "X_0005");
  EXPECT_TRUE(journal_a("Existing Step"));
  EXPECT_EQ(C(0, 5, 5).variable().valeur(), 5) << "step 3 exists: the dialog stayed open and was cancelled";
}

TEST_F(PageGraphe, PropertiesWantOneCell) {
  transition(0, 1, 1);
  transition(0, 2, 2);
  page_graphe& p = ouvre();
  glisse(1, 1, 2, 2);
  p.EvCommand(CM_GRF_PROPRIETES);
  EXPECT_TRUE(journal_a("Select a cell"));
}

// Only columns 1 and 2, rows 0 to 2 are selected; the step at (7,7) lies outside.
TEST_F(PageGraphe, CopyingTwoColumnsOfThreeRowsGivesTheWholePageImage) {
  etape(0, 1, 0, 0);
  transition(0, 2, 2);
  etape(0, 7, 7, 3);  // not selected
  ouvre();
  glisse(1, 0, 2, 2);
  // The status gadget shows the selection's top-left cell.
  EXPECT_EQ(lit_gadget(gadget_texte).texte, "X=1 Y=0");
  touche('C', true);
  const std::vector<uint8_t> b = presse_papier();
  // Cells are 12 bytes and columns 240 bytes (20 cells), so the 6,240-byte block holds 26 columns.
  // Selected cells keep their own places in it.
  ASSERT_EQ(b.size(), 6240u);
  for (int x = 0; x < colonnes_grafcet; ++x)
    for (int y = 0; y < rangees_grafcet; ++y) {
      const uint8_t* k = b.data() + x * 240 + y * 12;
      // A selected cell must equal the page cell byte for byte, and any other cell must have kind
      // byte 0.
      if (x >= 1 && x <= 2 && y <= 2) EXPECT_EQ(std::memcmp(k, &C(0, x, y), 12), 0) << x << "," << y;
      else EXPECT_EQ(k[0], 0) << x << "," << y;
    }
}

// Column 1 holds step 2, a transition, step 3, a transition and a jump to 3. Copied and pasted at
// (10,5) with offset 0, steps 2 and 3 are already in use. They become 4 and 5, the numbers after
// the highest in use, and the jump follows to 5.
TEST_F(PageGraphe, PastedStepsThatExistAreRenumberedAndTheirJumpFollows) {
  etape(0, 0, 0, 0);
  etape(0, 0, 2, 1);
  etape(0, 1, 0, 2);
  transition(0, 1, 1);
  etape(0, 1, 2, 3);
  transition(0, 1, 3);
  saut(0, 1, 4, 3);
  ouvre();
  glisse(1, 0, 1, 4);
  touche('C', true);
  clic(10, 5);
  reponse_saisie = "0";
  touche('V', true);
  ASSERT_EQ(titres_saisie, std::vector<std::string>{"Numbers offset"});
  EXPECT_EQ(C(0, 10, 5).variable().valeur(), 4);
  EXPECT_EQ(C(0, 10, 7).variable().valeur(), 5);
  EXPECT_EQ(C(0, 10, 9).nature(), CASE_DESTINATION);
  EXPECT_EQ(C(0, 10, 9).variable().valeur(), 5);
  EXPECT_EQ(C(0, 10, 6).nature(), CASE_TRANSITION);
}

// The copied block is two cells wide on one row. At (25,3) its second cell would fall past the
// last column, and at (4,9) the cell (5,9) is occupied.
TEST_F(PageGraphe, APastePastTheLastColumnOrOnOccupiedCellsIsRefused) {
  transition(0, 1, 1);
  transition(0, 2, 1);
  transition(0, 5, 9);
  ouvre();
  glisse(1, 1, 2, 1);
  touche('C', true);
  std::vector<uint8_t> avant(adresse_case(projet().bloc, 0, 0, 0), adresse_case(projet().bloc, 0, 0, 0) + 6240);
  for (auto [x, y] : {std::pair{25, 3}, std::pair{4, 9}}) {
    journal.clear();
    clic(x, y);
    touche('V', true);
    EXPECT_EQ(compte("Grafcet", "Incorrect Grafcet Zone"), 1) << x << "," << y;
    // Each refusal leaves the whole page byte for byte as it was.
    EXPECT_EQ(std::memcmp(avant.data(), adresse_case(projet().bloc, 0, 0, 0), 6240), 0);
  }
  EXPECT_TRUE(titres_saisie.empty()) << "no offset asked";
}

// One block is short at 6,000 bytes; the other has the right size but holds a step numbered 40.
// Shift+Insert pastes like Ctrl+V.
TEST_F(PageGraphe, AClipboardBlockOfTheWrongSizeOrWithBadCellsIsRefusedWhole) {
  ouvre();
  std::vector<uint8_t> court(6000, 0);
  court[12] = CASE_TRANSITION;
  bloc_grafcet mauvais;
  mauvais.cellule(3, 3).nature(CASE_ETAPE);
  mauvais.cellule(3, 3).variable().type(ETAPE);
  mauvais.cellule(3, 3).variable().valeur(40);
  for (std::span<const uint8_t> b : {std::span<const uint8_t>(court), std::span<const uint8_t>(mauvais.octets)}) {
    journal.clear();
    platform::set_private_clipboard(format_bloc_grafcet, b);
    clic(4, 4);
    touche(platform::VK_INSERT, false, true);
    EXPECT_EQ(compte("Grafcet", "Incorrect Clipboard Block"), 1) << b.size();
    // Nothing from either block reaches the page.
    for (int x = 0; x < colonnes_grafcet; ++x)
      for (int y = 0; y < rangees_grafcet; ++y) ASSERT_EQ(C(0, x, y).nature(), CASE_VIDE);
  }
  EXPECT_TRUE(titres_saisie.empty());
}

// A block of empty cells (a zero-filled one from elsewhere) pastes nothing, and says so.
TEST_F(PageGraphe, AnEmptyClipboardBlockIsRefusedWithAMessage) {
  ouvre();
  const bloc_grafcet vide{};
  platform::set_private_clipboard(format_bloc_grafcet, std::span<const uint8_t>(vide.octets));
  clic(4, 4);
  journal.clear();
  touche('V', true);
  EXPECT_EQ(compte("Grafcet", "Empty Clipboard Block"), 1);
  for (int x = 0; x < colonnes_grafcet; ++x)
    for (int y = 0; y < rangees_grafcet; ++y) ASSERT_EQ(C(0, x, y).nature(), CASE_VIDE);
}

// The copied steps 30 and 31 are both in use. The numbers after 31 fall outside 0..31, so the
// paste is refused and nothing is placed.
TEST_F(PageGraphe, APasteThatWouldMakeAStepAbove31IsRefusedWithAMessage) {
  etape(0, 0, 0, 30);
  etape(0, 0, 2, 31);
  ouvre();
  glisse(0, 0, 0, 2);
  touche('C', true);
  clic(6, 6);
  reponse_saisie = "0";
  touche('V', true);
  EXPECT_EQ(compte("Grafcet", "Step number outside 0..31"), 1);
  EXPECT_EQ(C(0, 6, 6).nature(), CASE_VIDE);
  EXPECT_EQ(C(0, 6, 8).nature(), CASE_VIDE);
}

// The selection is the step at (1,1) and the transition below it.
TEST_F(PageGraphe, CutFreesTheNumbersAndAMovedBlockKeepsThem) {
  etape(0, 1, 1, 2);
  transition(0, 1, 2);
  transition(0, 6, 2);
  page_graphe& p = ouvre();
  glisse(1, 1, 1, 2);
  // Drag the block three columns right by its step.
  souris(QEvent::MouseButtonPress, centre(1, 1));
  // Pressing inside the selection cuts the block at once and frees step 2 before any drop.
  EXPECT_EQ(C(0, 1, 1).nature(), CASE_VIDE) << "the block is cut when the move starts";
  EXPECT_FALSE(p.etapes.utilisee(2));
  const point_grafcet a = centre(4, 1);
  souris(QEvent::MouseMove, a);
  souris(QEvent::MouseButtonRelease, a);
  EXPECT_EQ(C(0, 4, 1).nature(), CASE_ETAPE);
  EXPECT_EQ(C(0, 4, 1).variable().valeur(), 2);
  EXPECT_EQ(C(0, 4, 2).nature(), CASE_TRANSITION);
  EXPECT_TRUE(titres_saisie.empty()) << "a move asks no offset";
  EXPECT_TRUE(p.etapes.utilisee(2));

  // Dropped on occupied cells, it goes back where it was.
  glisse(4, 1, 4, 2);
  souris(QEvent::MouseButtonPress, centre(4, 1));
  souris(QEvent::MouseMove, centre(6, 1));
  souris(QEvent::MouseButtonRelease, centre(6, 1));
  EXPECT_EQ(C(0, 4, 1).variable().valeur(), 2);
  EXPECT_EQ(C(0, 4, 2).nature(), CASE_TRANSITION);
  EXPECT_EQ(C(0, 6, 1).nature(), CASE_VIDE);
  // A refused drop puts the block back silently, without the zone message a paste gives.
  EXPECT_EQ(compte("Grafcet", "Incorrect Grafcet Zone"), 0);

  // A second click on an empty selected cell moves nothing and keeps the clipboard.
  const std::vector<uint8_t> copie = presse_papier();
  // The first click selects the empty cell; the second falls on the selected empty cell.
  clic(12, 12);
  clic(12, 12);
  EXPECT_EQ(presse_papier(), copie);

  // Delete cuts a selection.
  clic(6, 2);
  touche(VK_DELETE);
  EXPECT_EQ(C(0, 6, 2).nature(), CASE_VIDE);
}

// Mend: a move cuts first; a landing refused for its step numbers (two steps 5
// from a damaged file, 31 used: the second one has no number left) puts the
// cut cells back.
TEST_F(PageGraphe, AMoveRefusedForItsStepNumbersPutsTheCellsBack) {
  etape(0, 1, 1, 5);
  transition(0, 1, 2);
  etape(0, 1, 3, 5);
  etape(0, 8, 8, 31);
  // A snapshot of page 0's bytes that the restored page must match exactly.
  const std::vector<uint8_t> avant(adresse_case(projet().bloc, 0, 0, 0),
                                   adresse_case(projet().bloc, 0, 0, 0) + taille_page_grafcet);
  page_graphe& p = ouvre();
  glisse(1, 1, 1, 3);
  souris(QEvent::MouseButtonPress, centre(1, 1));
  ASSERT_EQ(C(0, 1, 1).nature(), CASE_VIDE) << "cut when the move starts";
  souris(QEvent::MouseMove, centre(4, 1));
  souris(QEvent::MouseButtonRelease, centre(4, 1));
  EXPECT_EQ(compte("Grafcet", "Step number outside 0..31"), 1);
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), adresse_case(projet().bloc, 0, 0, 0))) << "the page as it was";
  EXPECT_TRUE(p.etapes.utilisee(5));
  EXPECT_EQ(C(0, 4, 1).nature(), CASE_VIDE);
}

// Mend: a move cuts first; Esc, a command or a right press during the drag put
// the cells and their step numbers back, and the drop never reads a clipboard
// that another program took meanwhile.
TEST_F(PageGraphe, ADragThatDoesNotEndInItsDropLeavesTheChartAsItWas) {
  etape(0, 1, 1, 2);
  transition(0, 1, 2);
  etape(0, 1, 3, 3);
  const std::vector<uint8_t> avant(adresse_case(projet().bloc, 0, 0, 0),
                                   adresse_case(projet().bloc, 0, 0, 0) + taille_page_grafcet);
  // True when page 0's bytes equal the snapshot taken before any move.
  auto page_inchangee = [&] { return std::equal(avant.begin(), avant.end(), adresse_case(projet().bloc, 0, 0, 0)); };
  page_graphe& p = ouvre();
  auto cle = [&](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&p, &e);
  };
  struct cas {
    const char* nom;
    std::function<void()> pendant;
    // Only the clipboard changes leave depose true, because those cases do not end the drag.
    bool depose;  // the release still drops the block where the mouse is
  };
  const std::vector<cas> table{
      {"Esc", [&] { cle(Qt::Key_Escape); }, false},
      {"a tool of the menu", [&] { p.menu()->command(CM_GRF_ETAPE); }, false},
      {"Check", [&] { p.menu()->command(CM_GRF_VERIFIER); }, false},
      {"a right press", [&] {
         souris(QEvent::MouseButtonPress, centre(9, 9), Qt::RightButton);
         p.menu_contextuel()->hide();
       }, false},
      {"Delete", [&] { cle(Qt::Key_Delete); }, false},
      {"text put on the clipboard", [] { QGuiApplication::clipboard()->setText("autre"); }, true},
      {"an empty block put on the clipboard",
       [] { platform::set_private_clipboard(format_bloc_grafcet, std::vector<uint8_t>(taille_page_grafcet, 0)); }, true},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    // Each case starts from the snapshot, with rebuilt step numbers and the selection tool, so no
    // case depends on the one before.
    std::memcpy(adresse_case(projet().bloc, 0, 0, 0), avant.data(), avant.size());
    p.etapes.reconstruit(projet().bloc);
    p.choix_outil(CM_GRF_SELECTION);
    glisse(1, 1, 1, 3);
    souris(QEvent::MouseButtonPress, centre(1, 1));
    ASSERT_EQ(C(0, 1, 1).nature(), CASE_VIDE) << "cut when the move starts";
    souris(QEvent::MouseMove, centre(4, 1));
    // The interruption comes after the move, while the cut block is held.
    c.pendant();
    if (!c.depose) {
      EXPECT_TRUE(page_inchangee()) << "the cells back at once";
      EXPECT_TRUE(p.etapes.utilisee(2) && p.etapes.utilisee(3));
    }
    souris(QEvent::MouseButtonRelease, centre(4, 1));
    if (c.depose) {
      EXPECT_EQ(C(0, 4, 1).nature(), CASE_ETAPE);
      EXPECT_EQ(C(0, 4, 1).variable().valeur(), 2);
      EXPECT_EQ(C(0, 4, 2).nature(), CASE_TRANSITION);
      EXPECT_EQ(C(0, 4, 3).variable().valeur(), 3);
      EXPECT_EQ(C(0, 1, 1).nature(), CASE_VIDE);
    } else {
      EXPECT_TRUE(page_inchangee()) << "the release drops nothing";
    }
    EXPECT_TRUE(p.etapes.utilisee(2) && p.etapes.utilisee(3));
    // The move flag is back to 0 whether the drag was cancelled or dropped.
    EXPECT_EQ(p.drapeau_deplacement, 0);
  }
}

// The band is drawn from the centre of (3,3) to the centre of (6,5).
TEST_F(PageGraphe, TheRubberBandIsDrawnInXorAndGoesAway) {
  ouvre();
  const point_grafcet a = centre(3, 3), b = centre(6, 5);
  // The band's right edge, dotted: white XOR magenta on every other pixel.
  auto bord_droit = [&] {
    int xor_ = 0;
    // On white cells, an XOR with magenta gives white XOR the magenta entry; such pixels are
    // counted along the right edge.
    for (int y = a.y + 1; y < b.y; ++y) xor_ += pixel(b.x, y) == (0xFFFFFFu ^ programme().palette[MAGENTA]);
    return xor_;
  };
  ASSERT_EQ(bord_droit(), 0);
  souris(QEvent::MouseButtonPress, a);
  souris(QEvent::MouseMove, b);
  // The edge is dotted, so about half of its pixels are marked.
  EXPECT_GE(bord_droit(), (b.y - a.y) / 2 - 1);
  souris(QEvent::MouseMove, centre(5, 4));
  // Drawing the old band again in XOR restores the white, so the old right edge reads 0.
  EXPECT_EQ(bord_droit(), 0) << "drawn again in XOR, the old band is gone";
  souris(QEvent::MouseButtonRelease, centre(5, 4));
}

// The step at (2,3) and the transition at (4,4) are one row apart.
TEST_F(PageGraphe, TheOrToolJoinsAStepToATransitionOnTheRowBelow) {
  etape(0, 2, 3, 1);
  transition(0, 4, 4);
  page_graphe& p = ouvre();
  p.EvCommand(CM_GRF_OU);
  clic(2, 3);
  clic(4, 4);
  EXPECT_EQ(C(0, 2, 4).nature(), CASE_LIEE);
  EXPECT_EQ(C(0, 2, 4).lien_haut_d(), LIEN_OU);
  EXPECT_EQ(C(0, 3, 4).lien_haut_g(), LIEN_OU);
  EXPECT_EQ(C(0, 3, 4).lien_haut_d(), LIEN_OU);
  // The transition keeps its kind and gains the linked flag.
  EXPECT_EQ(C(0, 4, 4).nature(), CASE_TRANSITION | CASE_LIEE);
  EXPECT_EQ(C(0, 4, 4).lien_haut_g(), LIEN_OU);
  // The single line at a quarter of the row, and the short line up to the step.
  const point_grafcet k = coin(3, 4);
  // With the 27-pixel cell, a quarter row is 6 pixels down.
  EXPECT_EQ(pixel(k.x + 3, k.y + 27 / 4), 0x000000u);
  EXPECT_EQ(pixel(centre(2, 4).x, k.y + 2), 0x000000u);

  // A second AND click two rows below says so.
  p.EvCommand(CM_GRF_ET);
  clic(2, 3);
  clic(4, 5);
  EXPECT_TRUE(journal_a("Incorrect selections.."));
  // Link down makes an empty cell a continuation.
  p.EvCommand(CM_GRF_LIEN_BAS);
  clic(2, 5);
  EXPECT_EQ(C(0, 2, 5).nature(), CASE_CONTINUATION);
}

// Check only reads: two runs give two OK messages, and the run's active and enabled lists stay at
// 0.
TEST_F(PageGraphe, CheckTwiceGivesTheSameAnswerAndTouchesNoRunTable) {
  cycle_simple(0, 3, 0);
  page_graphe& p = ouvre();
  fiche_projet(ETAPE, 1).courante(1);
  p.EvCommand(CM_GRF_VERIFIER);
  p.EvCommand(CM_GRF_VERIFIER);
  EXPECT_EQ(compte("Grafcet Page 0 OK"), 2);
  EXPECT_EQ(run().grafcet.nombre_actives, 0) << "the active-step list is the run's";
  EXPECT_EQ(run().grafcet.nombre_validees, 0);
  EXPECT_EQ(fiche_projet(ETAPE, 0).courante(), 0);
  EXPECT_EQ(fiche_projet(ETAPE, 1).courante(), 1) << "no step's value changes";

  // Emptying the cell at (3,0) also updates etapes. Check then reports a connection fault for step
  // 0 and no OK.
  init_cellule(C(0, 3, 0), CASE_VIDE, p.etapes);
  journal.clear();
  p.EvCommand(CM_GRF_VERIFIER);
  EXPECT_EQ(compte("Grafcet Error", "Incorrect Step connection 0"), 1);
  EXPECT_EQ(compte("Grafcet Page 0 OK"), 0);

  // A structure fault: the cell is outlined.
  etape(0, 10, 10, 7);
  journal.clear();
  p.EvCommand(CM_GRF_VERIFIER);
  EXPECT_EQ(compte("Grafcet:", "Transition is missing (P=0, X=10, Y=10)"), 1);
  EXPECT_EQ(p.selection, selection_cases::cellule(10, 10));
  EXPECT_EQ(p.drapeau_bloc, 1);
  EXPECT_EQ(pixel(coin(10, 10).x, centre(10, 10).y), programme().palette[MAGENTA]);
}

// A Check fault on another page is outlined when that page is shown.
TEST_F(PageGraphe, ACheckFaultOnAnotherPageIsOutlinedWhenThatPageIsShown) {
  // The fault is on page 2 while page 0 is shown.
  cycle_simple(0, 3, 0);
  etape(2, 10, 10, 7);
  page_graphe& p = ouvre();
  p.EvCommand(CM_GRF_VERIFIER);
  EXPECT_EQ(compte("Grafcet:", "Transition is missing (P=2, X=10, Y=10)"), 1);
  EXPECT_EQ(p.drapeau_bloc, 0) << "nothing outlined on page 0";
  p.montre_page(2);
  EXPECT_EQ(p.selection, selection_cases::cellule(10, 10));
  EXPECT_EQ(p.drapeau_bloc, 1);
  EXPECT_EQ(pixel(coin(10, 10).x, centre(10, 10).y), programme().palette[MAGENTA]);
  // After leaving page 2 and showing it again, the outline does not return.
  p.montre_page(0);
  p.montre_page(2);
  EXPECT_EQ(p.drapeau_bloc, 0) << "once";
}

// Step 2 is used on page 0 and named in a transition's receptivity on page 1.
TEST_F(PageGraphe, RenumberMovesTheUserSymbolAndTheReceptivitiesThatNameIt) {
  etape(0, 1, 1, 2);
  transition(0, 1, 2);
  transition(1, 4, 4, ETAPE, 2);
  fiche_projet(ETAPE, 2).symbole("FILLING");
  page_graphe& p = ouvre();
  clic(1, 1);
  reponse_saisie = "7";
  p.EvCommand(CM_GRF_RENUMEROTER);
  // The one prompt asks for the origin, and the step becomes 7. The user symbol moves to 7 and
  // number 2 falls back to its default name.
  EXPECT_EQ(titres_saisie, std::vector<std::string>{"Number(s) origin"});
  EXPECT_EQ(C(0, 1, 1).variable().valeur(), 7);
  EXPECT_EQ(fiche_projet(ETAPE, 7).symbole(), "FILLING");
  EXPECT_EQ(fiche_projet(ETAPE, 2).symbole(), "X_0002");
  EXPECT_EQ(C(1, 4, 4).variable().valeur(), 7);
  EXPECT_TRUE(p.etapes.utilisee(7));
  EXPECT_FALSE(p.etapes.utilisee(2));
}

// The edit state uses the MENU_G1 menu.
TEST_F(PageGraphe, MenusOfTheEditStateAndOfTheRun) {
  page_graphe& p = ouvre();
  ASSERT_EQ(p.menu()->resource(), "MENU_G1");
  std::vector<std::string> haut;
  for (QAction* a : p.menu()->top()) haut.push_back(a->text().toStdString());
  EXPECT_EQ(haut, (std::vector<std::string>{"&Close", "&Print", "&Graph", "S&ymbols", "&Edit", "&Help"}));
  EXPECT_EQ(p.menu()->action(CM_GRF_OU)->text(), "&Or Function ");
  EXPECT_EQ(p.menu()->action(CM_GRF_COLLER)->text(), "&Paste[Ctrl][V]/[Shift][Inser]");
  // The pop-up offers Paste only on a single cell.
  transition(0, 1, 1);
  transition(0, 2, 2);
  glisse(1, 1, 2, 2);
  QAction* coller = nullptr;
  for (QAction* a : p.menu_contextuel()->actions())
    if (a->data().toInt() == CM_GRF_POPUP_COLLER) coller = a;
  ASSERT_NE(coller, nullptr);
  souris(QEvent::MouseButtonPress, centre(1, 1), Qt::RightButton);
  // A right press inside a multi-cell selection keeps the block, so Paste is hidden.
  EXPECT_FALSE(coller->isVisible()) << "inside the selection the cursor keeps the block";
  p.menu_contextuel()->hide();
  souris(QEvent::MouseButtonPress, centre(9, 9), Qt::RightButton);
  // A right press elsewhere selects that one cell and offers Paste.
  EXPECT_TRUE(coller->isVisible()) << "elsewhere it falls on one cell";
  EXPECT_EQ(p.selection, selection_cases::cellule(9, 9));
  p.menu_contextuel()->hide();
  touche(VK_ESCAPE);
  EXPECT_EQ(p.outil, OUTIL_SELECTION);

  // The window is deleted and reopened in the running state, which uses the MENU_VISUDYN menu; the
  // state is then put back.
  delete fenetre;
  fenetre = nullptr;
  projet().etat = etat_run::en_marche;
  page_graphe& r = ouvre();
  EXPECT_EQ(r.menu()->resource(), "MENU_VISUDYN");
  EXPECT_EQ(r.menu()->action(CM_GRF_VISUDYN)->text(), "&VisuDyn");
  projet().etat = etat_run::edition;
}

TEST_F(PageGraphe, TheFrenchBuildTranslatesMenusDialogAndStatus) {
  // The French catalogue changes the menu texts and the Renvoi origine dialog title. It is removed
  // at the end so later tests read English.
  ASSERT_TRUE(installe_traductions(":/i18n/dor32nexo_fr.qm"));
  platform::put_text(adresse_nom_page_grafcet(projet().bloc, 0), taille_nom_page, "Remplissage");
  page_graphe& p = ouvre();
  EXPECT_EQ(p.menu()->action(CM_GRF_VERIFIER)->text(), QString::fromUtf8("&Vérifier"));
  EXPECT_EQ(p.menu()->action(CM_GRF_RENUMEROTER)->text(), QString::fromUtf8("Re&numéroter"));
  EXPECT_EQ(p.menu()->action(CM_GRF_ET)->text(), "Fonction E&T");
  EXPECT_EQ(p.menu()->action(CM_GRF_COLLER)->text(), "C&oller[Ctrl][V]/[Shift][Inser]");
  EXPECT_EQ(p.menu()->top()[2]->text(), "&Graphe");
  p.EvCommand(CM_GRF_ORIGINE);
  repond_dialogue("", false);
  clic(3, 3);
  EXPECT_EQ(titre_dialogue, "Renvoi origine");
  retire_traductions();
}

// In the running state, a press on step 4's cell raises redraw request 3 by one. It also posts a
// command, and running the queued commands activates the step.
TEST_F(PageGraphe, WhileRunningAClickPostsTheCellsOperandAndAsksForARedraw) {
  etape(0, 2, 2, 4);
  grafcet_installe();
  projet().etat = etat_run::en_marche;
  ouvre();
  const int32_t avant = run().demandes_redessin[3].load();
  souris(QEvent::MouseButtonPress, centre(2, 2));
  EXPECT_EQ(run().demandes_redessin[3].load(), avant + 1);
  commandes_execute();
  EXPECT_EQ(fiche_projet(ETAPE, 4).courante(), 1) << "the click edit activated the step";
  // A press left of the grid changes no counter.
  souris(QEvent::MouseButtonPress, {coin(0, 0).x - 5, coin(0, 0).y});
  EXPECT_EQ(run().demandes_redessin[3].load(), avant + 1) << "a click outside the cells does nothing";
  projet().etat = etat_run::edition;
}

// The page holds step 40, a transition on BIT 77, a jump to 99 and a cell of nature 0x80, all
// outside what the editor accepts.
TEST_F(PageGraphe, ADamagedPageFromAFileIsDrawnCheckedAndEditedWithoutReadingOutOfBounds) {
  etape(0, 1, 1, 40);
  transition(0, 1, 2, BIT, 77);
  saut(0, 1, 3, 99);
  C(0, 4, 4).nature(0x80);
  page_graphe& p = ouvre();
  // No number in 0..31 counts as used, because none of the damaged numbers is in range.
  for (int n = 0; n < 32; ++n) EXPECT_FALSE(p.etapes.utilisee(n)) << n;
  EXPECT_EQ(pixel(coin(1, 1).x + 1, coin(1, 1).y + 13), 0x000000u) << "the step is drawn with its number";
  p.EvCommand(CM_GRF_VERIFIER);
  EXPECT_EQ(compte("Grafcet:", "Wrong step number (P=0, X=1, Y=3)"), 1) << "the jump to step 99";
  // Copying the damaged cells gives a block that Paste refuses whole.
  glisse(1, 1, 1, 3);
  touche('C', true);
  clic(8, 8);
  touche('V', true);
  // The copied damaged cells give a block that Paste refuses whole.
  EXPECT_EQ(compte("Grafcet", "Incorrect Clipboard Block"), 1);
  EXPECT_EQ(C(0, 8, 8).nature(), CASE_VIDE);
  // Renumber leaves a step whose number it cannot read.
  clic(1, 1);
  reponse_saisie = "0";
  p.EvCommand(CM_GRF_RENUMEROTER);
  // Renumber skips the unreadable step, which keeps 40.
  EXPECT_EQ(C(0, 1, 1).variable().valeur(), 40);
}

// Each arrow key acts as a click on the neighbouring cell, so it moves the single selection.
TEST_F(PageGraphe, ArrowKeysActAsAClickOneCellAway) {
  page_graphe& p = ouvre();
  clic(3, 3);
  touche(platform::VK_RIGHT);
  EXPECT_EQ(p.selection, selection_cases::cellule(4, 3));
  touche(platform::VK_DOWN);
  touche(platform::VK_DOWN);
  EXPECT_EQ(p.selection, selection_cases::cellule(4, 5));
  // With a placing tool the key places there.
  p.EvCommand(CM_GRF_LIEN_BAS);
  touche(platform::VK_LEFT);
  // With the link-down tool active, Left from (4,5) places a continuation at (3,5).
  EXPECT_EQ(C(0, 3, 5).nature(), CASE_CONTINUATION);
}
