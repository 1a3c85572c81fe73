/*
 * Draws single GRAFCET cells into a white 800 × 580 image through case_grafcet_dessine. Each test
 * checks pixels at positions taken from the column and row geometry, with a 27-pixel cell side.
 * The cells are placed with the fixture's helpers, one cell is drawn, and colours are read with px
 * or counted with compte. The running look depends on projet().etat, which is read at each draw.
 * The last test draws a whole chart through the real window, first while editing and then running,
 * and saves both screenshots to the build folder.
 */
#include "editors/grafcet/fenetres/case_grafcet_dessine.h"

#include <QImage>

#include "editors/grafcet/outils_grafcet.h"
#include "platform/qt/dc.h"
#include "shell/palette.h"
#include "tests/editors/grafcet/fenetres/graphe_essai.h"

namespace {

// Holds a cell view on page 0 of the test project and the image it draws into.
class CaseGrafcetDessine : public GrafcetEdition {
 protected:
  void SetUp() override {
    GrafcetEdition::SetUp();
    remplit_palette();
    v.bloc = projet().bloc;
    v.page = 0;
    v.geometrie = geometrie_vue(800, 600);  // 27, (49, 20)
    image = QImage(800, 580, QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  void dessine(int x, int y) {
    platform::Dc dc(image);
    // The mode is read again at each draw, so a test that changes projet().etat sees the change on
    // its next dessine.
    v.en_marche = projet().etat.load() != etat_run::edition;
    case_grafcet_dessine(v, x, y, dc);
  }
  // Gives colours as 0x00BBGGRR, so white is 0xFFFFFF and black is 0.
  uint32_t px(int x, int y) const { return platform::to_colorref(image.pixelColor(x, y)); }
  int gauche(int x) const { return gauche_colonne(v.geometrie, x); }
  int haut(int y) const { return haut_rangee(v.geometrie, y); }
  // Pixels of a colour in a rectangle (right and bottom left out).
  int compte(int l, int t, int r, int b, uint32_t couleur) const {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += px(x, y) == couleur;
    return n;
  }

  // The cell side of the 800 × 600 geometry; the positions below are offsets of it.
  static constexpr int s = 27;
  vue_cellules v;
  QImage image;
};

}  // namespace

// With s = 27, the vertical line of a transition alone in row 0 runs from the top + 6 (s/4) to the
// top + 19. The pixel at the top + 20 (3s/4) is white.
TEST_F(CaseGrafcetDessine, ATransitionStartsAtAQuarterOfTheCellOrAtTheTopBelowAStep) {
  transition(0, 4, 0);
  dessine(4, 0);
  const int m = gauche(4) + s / 2;
  EXPECT_EQ(px(m, haut(0) + s / 4), 0x000000u);
  EXPECT_EQ(px(m, haut(0) + s / 4 - 1), 0xFFFFFFu) << "row 0: nothing above";
  EXPECT_EQ(px(m, haut(0) + 3 * s / 4 - 1), 0x000000u);
  EXPECT_EQ(px(m, haut(0) + 3 * s / 4), 0xFFFFFFu) << "nothing below: it stops at three quarters";
  EXPECT_EQ(px(gauche(4) + s / 4, haut(0) + s / 2), 0x000000u) << "the cross bar";

  etape(0, 4, 4, 1);
  transition(0, 4, 5);
  etape(0, 4, 6, 2);
  dessine(4, 5);
  // A step sits in row 4, so the line starts at row 5's top edge rather than at a quarter of the
  // cell.
  EXPECT_EQ(px(m, haut(5)), 0x000000u) << "below a step: from the top edge";
  // haut(5) + s is the first pixel of row 6, so the line reaches into the step's cell.
  EXPECT_EQ(px(m, haut(5) + s), 0x000000u) << "above a step: to the next cell's top";
}

// A 17-character symbol on step 3 in column 5 may spill over columns 6, 7 and 8. The continuation
// in column 9 ends that free run.
TEST_F(CaseGrafcetDessine, TheSymbolRunsIntoTheFreeCellsOnTheRight) {
  etape(0, 5, 5, 3);
  fiche_projet(ETAPE, 3).symbole("WWWWWWWWWWWWWWWWW");
  C(0, 9, 5).nature(CASE_CONTINUATION);
  dessine(5, 5);
  // Counts black pixels in columns 6..8 of row 5; more than 20 means text was drawn there.
  EXPECT_GT(compte(gauche(6), haut(5), gauche(9), haut(6), 0x000000u), 20) << "over the next three cells";
  EXPECT_EQ(compte(gauche(9), haut(5), gauche(12), haut(6), 0x000000u), 0) << "clipped at the end of the free run";

  image.fill(Qt::white);
  // Column 6 is now occupied, which leaves no free cell for the text.
  C(0, 6, 5).nature(CASE_CONTINUATION);
  dessine(5, 5);
  EXPECT_EQ(compte(gauche(6), haut(5), gauche(7), haut(6), 0x000000u), 0) << "an occupied neighbour: no text";
}

// The project is in its edit state here, yet forcing bit 10 turns the transition's text in columns
// 3..5 red.
TEST_F(CaseGrafcetDessine, AReceptivityOnAForcedVariableIsRedAlsoWhileEditing) {
  fiche_projet(BIT, 10).symbole("START");
  transition(0, 2, 2, BIT, 10);
  dessine(2, 2);
  EXPECT_EQ(compte(gauche(3), haut(2), gauche(6), haut(3), programme().palette[RED]), 0);
  fiche_projet(BIT, 10).forcage(1);
  image.fill(Qt::white);
  dessine(2, 2);
  EXPECT_GT(compte(gauche(3), haut(2), gauche(6), haut(3), programme().palette[RED]), 10);
}

TEST_F(CaseGrafcetDessine, WhileRunningActiveStepsAndTrueReceptivitiesAreGreen) {
  etape(0, 1, 1, 0, true);
  transition(0, 1, 2, BIT, 10);
  etape(0, 1, 3, 1);
  dessine(1, 1);
  const uint32_t vert = programme().palette[L_GREEN];
  // x = gauche(1) + 2 lies between the initial step's outer frame (+1) and inner frame (+3). It is
  // white while editing.
  EXPECT_EQ(px(gauche(1) + 2, haut(1) + s / 2), 0xFFFFFFu) << "editing: never green";

  projet().etat = etat_run::en_marche;
  // Marks step 0 as active and bit 10 as true, so the transition in row 2 counts as true.
  fiche_acces(ETAPE, 0)->courante(1);
  fiche_acces(BIT, 10)->courante(1);
  dessine(1, 1);
  dessine(1, 2);
  dessine(1, 3);
  EXPECT_EQ(px(gauche(1) + 2, haut(1) + s / 2), vert) << "the active initial step is filled green";
  EXPECT_EQ(px(gauche(1) + 3, haut(1) + s / 2), 0x000000u) << "and keeps its inner frame";
  EXPECT_EQ(px(gauche(1) + 1, haut(1) + s / 2), 0x000000u) << "and its outer frame";
  EXPECT_EQ(px(gauche(1) + s / 2, haut(2) + 3), vert) << "a true receptivity: green lines";
  EXPECT_EQ(px(gauche(1) + s / 2 + 1, haut(2) + 3), vert) << "two pixels wide";
  EXPECT_EQ(px(gauche(1) + 5, haut(3) + 5), 0xFFFFFFu) << "an inactive step stays white";
  projet().etat = etat_run::edition;
}

// Links on both upper corners of the transition make a double line of two black lines with one
// white pixel between them.
TEST_F(CaseGrafcetDessine, ADoubleLineUnderAStepIsTwoLinesTwoPixelsApartJoinedToTheStep) {
  etape(0, 2, 2, 1);
  transition(0, 2, 3);
  C(0, 2, 3).nature(CASE_TRANSITION | CASE_LIEE);
  C(0, 2, 3).lien_haut_g(LIEN_ET);
  C(0, 2, 3).lien_haut_d(LIEN_ET);
  dessine(2, 3);
  // With s = 27 the lower line is at the top + 7 and the upper line at the top + 5.
  const int y = haut(3) + s / 4 + 1;  // the lower line; the upper one is two above
  const int x = gauche(2) + 2;
  EXPECT_EQ(px(x, y), 0x000000u);
  EXPECT_EQ(px(x, y - 1), 0xFFFFFFu);
  EXPECT_EQ(px(x, y - 2), 0x000000u);
  // gauche(2) + s is column 3's first pixel, so the line runs over the cell's right edge.
  EXPECT_EQ(px(gauche(2) + s, y), 0x000000u) << "to the right neighbour's edge";
  EXPECT_EQ(px(gauche(2), y), 0x000000u) << "and to the left edge";
  EXPECT_EQ(px(gauche(2) + s / 2, haut(3) + s / 4), 0x000000u) << "the step joins the lower line";
}

// A jump to 12 at (3, 3), an origin numbered 7 above step 1 at (6, 4), and a continuation at (9,
// 3) are each drawn on their own.
TEST_F(CaseGrafcetDessine, JumpsAndContinuationsShowTheirSymbols) {
  saut(0, 3, 3, 12);
  origine(0, 6, 3, 7);
  etape(0, 6, 4, 1);
  C(0, 9, 3).nature(CASE_CONTINUATION);
  for (int x : {3, 6, 9}) dessine(x, 3);
  const int m3 = gauche(3) + s / 2;
  EXPECT_EQ(px(m3, haut(3) + 1), 0x000000u) << "destination: the line into the arrow";
  EXPECT_EQ(px(m3, haut(3) + s / 2), 0x000000u) << "the arrow's point";
  // The jump's number lies in the lower half of its cell, below the arrow's point at the middle.
  EXPECT_GT(compte(gauche(3), haut(3) + s / 2 + 1, gauche(4), haut(4), 0x000000u), 5) << "its number below";
  const int m6 = gauche(6) + s / 2;
  EXPECT_EQ(px(m6, haut(3) + s - 1), 0x000000u) << "origin: the line down to the step";
  // The origin's number lies in its upper half, above the line that runs down to the step.
  EXPECT_GT(compte(gauche(6), haut(3), gauche(7), haut(3) + s / 2 - 2, 0x000000u), 5) << "its number above";
  const int m9 = gauche(9) + s / 2;
  EXPECT_EQ(px(m9, haut(3)), 0x000000u);
  EXPECT_EQ(px(m9, haut(3) + s), 0x000000u);
  EXPECT_EQ(px(m9 - 3, haut(3) + s / 2 - 3), 0x000000u) << "the arrow head";
}

using CaptureGrafcet = GrapheEssai;

// Every kind of cell on one page, edited and running, for a person to look at.
TEST_F(CaptureGrafcet, ScreenshotOfAChartWithEveryCellKind) {
  // Builds a chart with every cell kind: an origin, initial and plain steps, AND and OR links, a
  // continuation, a jump and a forced bit. Each link call must succeed before the window is
  // opened.
  fiche_projet(BIT, 10).symbole("START");
  fiche_projet(BIT, 11).symbole("LEVEL_HIGH");
  fiche_projet(BIT, 12).symbole("LEVEL_LOW");
  fiche_projet(ETAPE, 3).symbole("FILLING");
  platform::put_text(adresse_nom_page_grafcet(projet().bloc, 0), taille_nom_page, "Tank");
  origine(0, 1, 0, 3);
  etape(0, 1, 1, 0, true);
  transition(0, 1, 2, BIT, 10);
  etape(0, 1, 3, 1);
  etape(0, 3, 3, 2);
  ASSERT_TRUE(liaison_et_ou(projet().bloc, 0, OUTIL_ET, {1, 2}, {3, 3}));
  transition(0, 2, 4, ETAPE, 1);
  ASSERT_TRUE(liaison_et_ou(projet().bloc, 0, OUTIL_ET, {1, 3}, {2, 4}));
  ASSERT_TRUE(liaison_et_ou(projet().bloc, 0, OUTIL_ET, {3, 3}, {2, 4}));
  etape(0, 2, 5, 3);
  transition(0, 2, 6, BIT, 11);
  transition(0, 5, 6, BIT, 12);
  ASSERT_TRUE(liaison_et_ou(projet().bloc, 0, OUTIL_OU, {2, 5}, {5, 6}));
  C(0, 2, 7).nature(CASE_CONTINUATION);
  saut(0, 2, 8, 0);
  etape(0, 5, 7, 4);
  transition(0, 5, 8, BIT, 10);
  etape(0, 8, 7, 5);
  transition(0, 8, 8, BIT, 11);
  etape(0, 7, 9, 6);
  ASSERT_TRUE(liaison_et_ou(projet().bloc, 0, OUTIL_OU, {5, 8}, {7, 9}));
  ASSERT_TRUE(liaison_et_ou(projet().bloc, 0, OUTIL_OU, {8, 8}, {7, 9}));
  // Forcing bit 11 makes its transitions red in both screenshots.
  fiche_projet(BIT, 11).forcage(1);

  page_graphe& p = ouvre(800, 600);
  const QImage edition = p.grab().toImage();
  ASSERT_FALSE(edition.isNull());
  EXPECT_TRUE(edition.save(QString(DOSSIER_CONSTRUCTION) + "/grafcet_page_edition.png"));

  projet().etat = etat_run::en_marche;
  fiche_acces(ETAPE, 3)->courante(1);
  fiche_acces(BIT, 10)->courante(1);
  // Redraws the page in run mode once step 3 and bit 10 are set.
  ASSERT_TRUE(dessine_page(p.rendu(), true, selection_cases{}, false));
  QApplication::processEvents();
  const QImage marche = p.grab().toImage();
  EXPECT_TRUE(marche.save(QString(DOSSIER_CONSTRUCTION) + "/grafcet_page_marche.png"));
  // A point inside step 3's frame at column 2, row 5. The grab covers the whole window, so the
  // surface's y offset is added before reading.
  const point_grafcet k{gauche_colonne(p.geometrie(), 2) + 3, haut_rangee(p.geometrie(), 5) + 20};
  EXPECT_EQ(platform::to_colorref(marche.pixelColor(k.x, k.y + p.surface()->y())), programme().palette[L_GREEN])
      << "step 3 active";
  // Puts the project back in its edit state for later tests.
  projet().etat = etat_run::edition;
}
