#include "editors/fonctions/geometrie_fonctions.h"

#include <gtest/gtest.h>

namespace {

// A view of 700 x 510: cells of 100 x 100, the grid from (50, 50).
const geometrie_fonctions g = geometrie_de_vue(700, 510);

bool egaux(const rectangle_entier& r, int l, int t, int d, int b) {
  return r.gauche == l && r.haut == t && r.droite == d && r.bas == b;
}

}  // namespace

TEST(GeometrieFonctions, BlockFramePortsAndUnit) {
  EXPECT_EQ(g.largeur_cellule, 100);
  EXPECT_EQ(g.hauteur_cellule, 100);
  EXPECT_EQ(g.decalage_x, 50);
  EXPECT_EQ(unite_bloc(g), 8);
  EXPECT_TRUE(egaux(cadre_bloc(g, 4), 75, 75, 125, 125));
  EXPECT_TRUE(egaux(rect_port(g, 4, 0), 71, 79, 79, 87));
  EXPECT_TRUE(egaux(rect_port(g, 4, 2), 71, 111, 79, 119));
  EXPECT_TRUE(egaux(rect_port(g, 4, 3), 121, 79, 129, 87));
  EXPECT_TRUE(egaux(cadre_bloc(g, 0), -25, 75, 25, 125)) << "PAGE IN left of column 0";
  EXPECT_TRUE(egaux(cadre_bloc(g, 28), 675, 75, 725, 125)) << "PAGE OUT right of column 5";
  EXPECT_TRUE(egaux(cadre_bloc(g, 27), 575, 375, 625, 425));
}

TEST(GeometrieFonctions, PixelToCellWithAndWithoutMargins) {
  struct cas {
    int x, y;
    bool marges;
    int colonne, rangee;
  } cas_[] = {{60, 60, false, 0, 0},  {160, 260, false, 1, 2}, {10, 10, false, 0, 0},   {690, 480, false, 5, 3},
              {10, 80, true, -1, 0},  {680, 80, true, 6, 0},   {649, 80, true, 5, 0},   {651, 80, true, 6, 0}};
  for (const cas& c : cas_) {
    const case_grille k = cellule_sous_point(g, c.x, c.y, c.marges);
    EXPECT_EQ(k.colonne, c.colonne) << c.x << "," << c.y;
    EXPECT_EQ(k.rangee, c.rangee) << c.x << "," << c.y;
  }
  // The three ports of each side of the block in cell 4, by their centres.
  const case_grille c4{0, 0};
  EXPECT_EQ(port_sous_point(g, c4, 75, 83), 0);
  EXPECT_EQ(port_sous_point(g, c4, 75, 99), 1);
  EXPECT_EQ(port_sous_point(g, c4, 75, 115), 2);
  EXPECT_EQ(port_sous_point(g, c4, 125, 83), 3);
  EXPECT_EQ(port_sous_point(g, c4, 125, 115), 5);
  // PAGE IN shows outputs, PAGE OUT inputs.
  EXPECT_EQ(port_sous_point(g, {-1, 0}, 25, 83), 3);
  EXPECT_EQ(port_sous_point(g, {6, 0}, 675, 99), 1);
}

TEST(GeometrieFonctions, ALinkToTheNextColumnIsOneSegmentElseItRunsAround) {
  const auto droit = trace_lien(g, 4, 0, 8, 0);
  ASSERT_EQ(droit.size(), 2u);
  EXPECT_EQ(droit[0].x, 129);
  EXPECT_EQ(droit[0].y, 83);
  EXPECT_EQ(droit[1].x, 171);
  EXPECT_EQ(droit[1].y, 83);
  // Cell 4 output 3 to cell 9 (column 1, row 1) input 0: E lies far below S, so
  // the line goes under the source block, down, across and into the port.
  const auto detour = trace_lien(g, 4, 0, 9, 0);
  ASSERT_EQ(detour.size(), 7u);
  const std::vector<std::pair<int, int>> attendu{{129, 83}, {135, 91}, {135, 127}, {135, 142},
                                                 {150, 183}, {150, 183}, {171, 183}};
  for (size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(detour[i].x, attendu[i].first) << i;
    EXPECT_EQ(detour[i].y, attendu[i].second) << i;
  }
}

TEST(GeometrieFonctions, ABandSelectsTheCellsWhollyInsideIt) {
  // A point: its cell.
  selection_cellules s = selection_de_bande(g, 160, 160, 160, 160);
  EXPECT_TRUE(s.unique());
  EXPECT_EQ(s.premiere_colonne, 1);
  // From the middle of one cell to the middle of the next: nothing.
  s = selection_de_bande(g, 100, 100, 200, 100);
  EXPECT_FALSE(s.existe());
  // Around two whole cells.
  s = selection_de_bande(g, 45, 45, 255, 155);
  EXPECT_TRUE(s.existe());
  EXPECT_EQ(s.premiere_colonne, 0);
  EXPECT_EQ(s.derniere_colonne, 1);
  EXPECT_EQ(s.premiere_rangee, 0);
  EXPECT_EQ(s.derniere_rangee, 0);
  // A click in the right margin beside row 0: column 6, the place of PAGE OUT.
  s = selection_de_bande(g, 680, 80, 680, 80);
  EXPECT_EQ(s.premiere_colonne, 6);
  EXPECT_EQ(s.premiere_rangee, 0);
  EXPECT_TRUE(egaux(rect_selection(g, {0, 1, 0, 0}), 50, 50, 250, 150));
}

TEST(GeometrieFonctions, RunTimeValuePlaces) {
  // v = 50 / 6 = 8, hw = 25 - 1 = 24.
  EXPECT_TRUE(egaux(rect_valeur_entree(g, 4, 0), 79, 77, 99, 85));
  EXPECT_TRUE(egaux(rect_valeur_sortie(g, 4, 1), 102, 93, 121, 101));
  EXPECT_TRUE(egaux(rect_lampe(g, 4, 2), 121, 111, 129, 119));
}
