#include "tests/synoptic/commandes/file_essai.h"

namespace {

class ClicBargraphe : public ClicEssai {};

TEST_F(ClicBargraphe, PartsOfTheBarSetTheValue) {
  // Five parts over 0..100, horizontal bar 100 wide, the value at 10 (part 1 lit).
  struct cas { int32_t x, y; int b; L attendu; } cas_parts[] = {
      {50, 5, 1, {{496, v1, 60}, {498, v1, 60}, {495, v1, 60}}},
      {50, 5, 0, {{496, v1, 60}, {498, v1, 60}}},
      {99, 5, 1, {{496, v1, 100}, {498, v1, 100}, {495, v1, 100}}},
      {10, 5, 1, {{496, v1, 0}, {498, v1, 0}, {495, v1, 0}}},  // the part holding the value: minimum
      {150, 5, 0, {{496, v1, 120}, {498, v1, 120}}},           // past the end: part N + 1
  };
  for (const cas& k : cas_parts) {
    file = {};
    objet_ima_dyn c = objet_zone(411, 5, 0, 0, 100, 10);
    c.valeur_2(5.0f);
    entier(c, 1, 10, 15);
    entier(c, 2, 0, 15);
    entier(c, 5, 100, 15);
    clic_run(clic, c, 0, k.x, k.y, k.b);
    EXPECT_EQ(file.liste(), k.attendu) << "x=" << k.x;
  }
}

TEST_F(ClicBargraphe, VerticalBarCountsFromTheBottomAndRealsKeepTheirFraction) {
  objet_ima_dyn c = objet_zone(411, 5, 0, 0, 10, 90);
  c.valeur_2(3.0f);
  reel(c, 1, 0.0f);
  reel(c, 2, 0.0f);
  reel(c, 5, 1.0f);
  clic_bargraphe(clic, c, 5, 40, 0);  // 50 above the bottom: part 2 of 3
  ASSERT_EQ(file.postees.size(), 2u);
  EXPECT_FLOAT_EQ(platform::bits_float(file.postees[1].valeur), 2.0f / 3.0f);
}

}  // namespace
