/*
 * Checks partie_visible, which picks the part of a large bitmap that can land on the clip
 * rectangle once the bitmap is turned about a pivot. The result is given as an offset and size in
 * bitmap pixels.
 */
#include "synoptic/dessin/partie_tournee.h"

#include <gtest/gtest.h>

namespace {

// A page of 240 x 160 pixels.
constexpr rect_clip page{0, 0, 240, 160};

TEST(PartieTournee, OnlyThePartThatCanReachThePageOnceTurned) {
  struct {
    const char* cas;
    int64_t largeur, hauteur, x0, y0, cx, cy;
    double angle;
    partie_bitmap attendue;
  } const cas[] = {
      {"level: the page's own rectangle, with the margin", 100000, 100000, -10, -20, 0, 0, 0, {8, 18, 244, 164}},
      {"level and smaller than the page: all of it", 50, 40, 10, 10, 0, 0, 0, {0, 0, 50, 40}},
      {"wholly off the page", 1000, 1000, 5000, 5000, 0, 0, 0, {0, 0, 0, 0}},
  };
  // For a level bitmap at (-10, -20), the page maps to bitmap pixels from (10, 20), widened by 2
  // on each side: x 8, y 18, size 244 x 164.
  for (const auto& c : cas) {
    const partie_bitmap p = partie_visible(c.largeur, c.hauteur, c.x0, c.y0, c.cx, c.cy, c.angle, page);
    EXPECT_EQ(p.x, c.attendue.x) << c.cas;
    EXPECT_EQ(p.y, c.attendue.y) << c.cas;
    EXPECT_EQ(p.largeur, c.attendue.largeur) << c.cas;
    EXPECT_EQ(p.hauteur, c.attendue.hauteur) << c.cas;
  }
  // A half turn about (0, 0) brings the part left of and above the pivot onto
  // the page: bitmap pixels 49760..50000 x 49840..50000, give or take the margin.
  const partie_bitmap demi = partie_visible(100000, 100000, -50000, -50000, 0, 0, 180, page);
  // The bounds allow up to 5 pixels of margin around the exact half-turn part.
  EXPECT_LE(demi.x, 49760);
  EXPECT_GE(demi.x, 49755);
  EXPECT_LE(demi.y, 49840);
  EXPECT_GE(demi.y, 49835);
  EXPECT_GE(demi.x + demi.largeur, 50000);
  EXPECT_LE(demi.x + demi.largeur, 50005);
  EXPECT_GE(demi.y + demi.hauteur, 50000);
  EXPECT_LE(demi.y + demi.hauteur, 50005);
  // A clip with no area, or a bitmap with no width, gives an empty part.
  EXPECT_TRUE(partie_visible(100, 100, 0, 0, 0, 0, 0, {10, 10, 10, 20}).vide()) << "an empty clip";
  EXPECT_TRUE(partie_visible(0, 100, 0, 0, 0, 0, 0, page).vide()) << "an empty bitmap";
}

}  // namespace
