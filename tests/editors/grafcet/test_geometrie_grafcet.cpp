#include "editors/grafcet/geometrie_grafcet.h"

#include <gtest/gtest.h>

TEST(GeometrieGrafcet, CellSizeAndOriginFollowTheViewArea) {
  struct cas {
    int largeur, hauteur, cote, x, y;
  };
  const cas cas_[] = {
      {800, 600, 27, 49, 20},
      {1024, 768, 35, 57, 24},
      {600, 800, 21, 27, 180},  // narrow: the width decides
      {10, 10, 1, -8, -15},     // too small for a pixel a cell: still 1
  };
  for (const cas& c : cas_) {
    const geometrie_grafcet g = geometrie_vue(c.largeur, c.hauteur);
    EXPECT_EQ(g.cote, c.cote) << c.largeur << "x" << c.hauteur;
    EXPECT_EQ(g.origine_x, c.x) << c.largeur << "x" << c.hauteur;
    EXPECT_EQ(g.origine_y, c.y) << c.largeur << "x" << c.hauteur;
  }
}

TEST(GeometrieGrafcet, PointsAreHeldWithinTheGridAndOneCellMore) {
  const geometrie_grafcet g = geometrie_vue(800, 600);  // 27, (49, 20)
  EXPECT_EQ(point_borne(g, {0, 0}).x, 48);
  EXPECT_EQ(point_borne(g, {0, 0}).y, 19);
  EXPECT_EQ(point_borne(g, {2000, 2000}).x, 49 + 27 * 27 + 1);
  EXPECT_EQ(point_borne(g, {2000, 2000}).y, 20 + 21 * 27 + 1);
  // A click beyond the last column falls in column 26 (the selection cursor
  // brings it back to 25); left of the grid counts as column 0.
  EXPECT_EQ(cellule_cliquee(g, point_borne(g, {2000, 2000})).premiere_colonne, 27);
  EXPECT_EQ(cellule_cliquee(g, {48, 19}), selection_cases::cellule(0, 0));
  EXPECT_EQ(cellule_cliquee(g, {49 + 25 * 27 + 26, 20 + 19 * 27}), selection_cases::cellule(25, 19));
}

TEST(GeometrieGrafcet, ADragSelectsTheCellsItCoversWhole) {
  const geometrie_grafcet g = geometrie_vue(800, 600);
  // From inside cell (1, 1) to inside cell (4, 3): cells 2..3 x 2..2 lie wholly inside.
  const selection_cases s = cellules_glissees(g, {49 + 27 + 5, 20 + 27 + 5}, {49 + 4 * 27 + 5, 20 + 3 * 27 + 5});
  EXPECT_EQ(s, (selection_cases{2, 3, 2, 2}));
  EXPECT_EQ(cellules_glissees(g, {49 + 4 * 27 + 5, 20 + 3 * 27 + 5}, {49 + 27 + 5, 20 + 27 + 5}), s)
      << "corners in any order";
  // A corner on a grid line leaves out the cell it starts: one pixel before takes it.
  EXPECT_EQ(cellules_glissees(g, {49 + 27, 20}, {49 + 3 * 27, 20 + 2 * 27}), (selection_cases{2, 2, 1, 1}));
  EXPECT_EQ(cellules_glissees(g, {49 + 26, 19}, {49 + 3 * 27, 20 + 2 * 27}), (selection_cases{1, 2, 0, 1}));
}
