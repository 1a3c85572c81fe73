/*
 * Checks rect_normalise, echange_points and the strict betweenness test entre_strict.
 */
#include <gtest/gtest.h>

#include "shell/codec/geometrie_simple.h"

TEST(GeometrieSimple, Helpers) {
  rectangle_entier r = rect_normalise(10, 20, 2, 4, 1, 3);
  EXPECT_EQ(r.gauche, 1);
  EXPECT_EQ(r.haut, 1);
  EXPECT_EQ(r.droite, 11);
  EXPECT_EQ(r.bas, 23);
  point_entier a{1, 2}, b{3, 4};
  echange_points(a, b);
  EXPECT_EQ(a.x, 3);
  EXPECT_EQ(b.y, 2);
  // entre_strict is false when the middle value equals either bound.
  EXPECT_TRUE(entre_strict(1, 2, 3));
  EXPECT_FALSE(entre_strict(1, 1, 3));
  EXPECT_FALSE(entre_strict(1, 3, 3));
}
