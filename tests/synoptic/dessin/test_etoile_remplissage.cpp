#include "synoptic/dessin/etoile_remplissage.h"

#include <gtest/gtest.h>

namespace {

TEST(EtoileRemplissage, OutlineOfElevenPointsClosedOnItsStart) {
  const auto e = etoile_remplissage(0, 0, 100, 100);
  const int attendu[11][2] = {{0, 38}, {38, 38}, {50, 0}, {62, 38}, {100, 38}, {70, 60},
                              {80, 100}, {50, 75}, {20, 100}, {30, 60}, {0, 38}};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(e[i].x, attendu[i][0]) << i;
    EXPECT_EQ(e[i].y, attendu[i][1]) << i;
  }
}

TEST(EtoileRemplissage, MirroredObjectMirrorsTheStar) {
  // B left of A: the points follow the signed width, truncated toward zero.
  const auto e = etoile_remplissage(100, 0, 0, 100);
  EXPECT_EQ(e[0].x, 100);
  EXPECT_EQ(e[1].x, 62);  // 100 + 4 x (-10) - (-10 / 5)
  EXPECT_EQ(e[2].x, 50);
  EXPECT_EQ(e[4].x, 0);
}

}  // namespace
