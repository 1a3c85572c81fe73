/*
 * Checks which table element a click posts. The type picks a horizontal or vertical layout, the
 * mouse position along it picks a cell, and the object's integers give the length. Tables with no
 * cells, and elements beyond the last variable, post nothing.
 */
#include "tests/synoptic/commandes/file_essai.h"

namespace {

class ClicTable : public ClicEssai {};

TEST_F(ClicTable, ElementUnderTheMouse) {
  struct cas { int16_t type; int32_t l, t, r, b; int32_t x, y; int32_t longueur; int element; } cas_tables[] = {
      {1504, 0, 0, 100, 20, 60, 10, 4, v2 + 3},   // horizontal, after the length
      {1505, 0, 0, 20, 100, 5, 80, 5, v2 + 5},    // vertical
      {1506, 0, 0, 100, 10, 30, 5, 4, v2 + 1},    // 5 x h < w: horizontal, no length element
      {1506, 0, 0, 100, 30, 90, 25, 3, v2 + 2},   // otherwise vertical
      {1508, 0, 0, 100, 30, 99, 0, 4, v2 + 3},
      {1509, 0, 10, 30, 110, 0, 35, 4, v2 + 1},   // from the top of the zone
  };
  // Both integers get the same length and the posted element counts from v2. For type 1506 the
  // zone's shape decides the direction, as the row notes say.
  for (const cas& k : cas_tables) {
    file = {};
    objet_ima_dyn c = objet_zone(k.type, 4, k.l, k.t, k.r, k.b);
    entier(c, 2, k.longueur);
    entier(c, 3, k.longueur);
    clic_run(clic, c, 0, k.x, k.y, 1);
    ASSERT_EQ(file.postees.size(), 1u) << k.type;
    EXPECT_EQ(file.liste(), (L{{499, k.element, 0}})) << k.type;
    EXPECT_EQ(file.postees[0].variable.masque(), 2) << "the element's mask is its kind's";
  }
}

TEST_F(ClicTable, TablesWithoutCellsOrPastTheLastVariableIgnoreTheClick) {
  // None of these lengths may post anything; the emptiness check after the loop covers them too.
  for (int32_t longueur : {0, -3, 200}) {
    objet_ima_dyn c = objet_zone(1504, 4, 0, 0, 100, 20);
    entier(c, 2, longueur);
    clic_table(clic, c, 60, 10, 1);
  }
  objet_ima_dyn c = objet_zone(1508, 4, 0, 0, 100, 20);
  entier(c, 2, 0);
  entier(c, 3, 20);  // element v2 + 19 = 41: no such variable
  clic_table(clic, c, 99, 10, 0);
  EXPECT_TRUE(file.postees.empty());
  c = objet_zone(1508, 4, 0, 0, 100, 20);
  entier(c, 2, 0);
  entier(c, 3, 4);
  clic_table(clic, c, 10, 10, 0);
  // With four cells, x 10 of 100 is the first cell, posted as v2 with code 497 for the second
  // button.
  EXPECT_EQ(file.liste(), (L{{497, v2, 0}}));
}

}  // namespace
