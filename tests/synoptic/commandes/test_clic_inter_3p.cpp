/*
 * Checks the three-position switch. The third of its width under the mouse chooses which of its
 * two variables gets 1, and the first button wraps the writes in commands posted before and after
 * them. The ring takes either the whole click or none of it.
 */
#include "tests/synoptic/commandes/file_essai.h"

namespace {

class ClicInter3p : public ClicEssai {};

TEST_F(ClicInter3p, ThirdsOfTheSwitch) {
  struct cas { int32_t x; int b; L attendu; } cas_tiers[] = {
      {10, 1, {{496, v1, 0}, {496, v2, 0}, {498, v1, 1}, {498, v2, 0}, {495, v1, 0}, {495, v2, 0}}},
      {45, 1, {{496, v1, 0}, {496, v2, 0}, {498, v1, 0}, {498, v2, 0}}},
      {85, 1, {{496, v1, 0}, {496, v2, 0}, {498, v1, 0}, {498, v2, 1}, {495, v1, 0}, {495, v2, 0}}},
      {10, 0, {{498, v1, 1}, {498, v2, 0}}},
      {85, 0, {{498, v1, 0}, {498, v2, 1}}},
  };
  // On a 90-wide switch, x 10, 45 and 85 fall in the left, middle and right thirds. The middle
  // writes 0 to both variables and gets no trailing commands.
  for (const cas& k : cas_tiers) {
    file = {};
    objet_ima_dyn c = objet_zone(406, 2, 0, 0, 90, 30);
    entiers(c, {0, 0});
    clic_run(clic, c, 3, k.x, 15, k.b);
    EXPECT_EQ(file.liste(), k.attendu) << "x=" << k.x << " b=" << k.b;
  }
}

TEST_F(ClicInter3p, OneVariableForBothPositions) {
  objet_ima_dyn c = objet_zone(406, 2, 0, 0, 90, 30);
  entiers(c, {0});
  // Both positions share one variable, so each command is posted once for it and the value written
  // is 0.
  c.variable(1) = c.variable(0);
  clic_inter_3p(clic, c, 85, 1);
  EXPECT_EQ(file.liste(), (L{{496, v1, 0}, {498, v1, 0}, {495, v1, 0}}));
}

TEST_F(ClicInter3p, AClickTheRingCannotHoldPostsNothing) {
  objet_ima_dyn c = objet_zone(406, 2, 0, 0, 90, 30);
  entiers(c, {0, 0});
  file.place = 5;
  clic_inter_3p(clic, c, 10, 1);
  EXPECT_TRUE(file.postees.empty()) << "six commands into five places";
  file.place = 6;
  clic_inter_3p(clic, c, 10, 1);
  EXPECT_EQ(file.postees.size(), 6u);
}

}  // namespace
