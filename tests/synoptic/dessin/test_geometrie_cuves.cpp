/*
 * Tests vessel and moving-object geometry. geometrie_cuve builds the outline and liquid polygons
 * of a tank from its corners and level. geometrie_cuve_tournee does the same for a tank with
 * leaning walls, from shape terms prepared earlier. barre_mobile, geometrie_wagon and
 * geometrie_voiture place bars, a wagon and a car. points_egaux compares a fixed-size array of
 * points with an expected list, in order.
 */
#include "synoptic/dessin/geometrie_cuves.h"

#include <gtest/gtest.h>

#include "synoptic/dessin/geometrie_mobiles.h"

namespace {

bool egal(point_entier a, point_entier b) { return a.x == b.x && a.y == b.y; }

template <size_t N>
void points_egaux(const std::array<point_entier, N>& a, std::initializer_list<point_entier> b, const char* cas) {
  // Stops before the loop when the counts differ, so a[i] never reads past N.
  ASSERT_EQ(b.size(), N);
  size_t i = 0;
  for (const point_entier& p : b) {
    EXPECT_TRUE(egal(a[i], p)) << cas << " point " << i << ": (" << a[i].x << "," << a[i].y << ") instead of ("
                               << p.x << "," << p.y << ")";
    ++i;
  }
}

TEST(GeometrieCuves, UprightAndLyingVessels) {
  const coins_objet c{0, 0, 100, 100};
  // Level 50 on a 100-high upright tank puts the surface at y 50.
  trace_cuve t = geometrie_cuve(600, c, 50);
  points_egaux(t.contour, {{100, 0}, {100, 100}, {0, 100}, {0, 0}}, "T1 outline");
  ASSERT_TRUE(t.liquide);
  points_egaux(t.liquide_points, {{0, 50}, {0, 100}, {100, 100}, {100, 50}}, "T1 liquid");

  t = geometrie_cuve(602, c, 50);
  // Type 602 narrows to a V, so at half height the walls stand at 25 and 75.
  points_egaux(t.contour, {{100, 0}, {50, 100}, {50, 100}, {0, 0}}, "T3 outline, a V");
  points_egaux(t.liquide_points, {{25, 50}, {50, 100}, {50, 100}, {75, 50}}, "T3 liquid");

  EXPECT_FALSE(geometrie_cuve(601, c, 0).liquide) << "an empty upright tank";

  // Lying at level 0, the tank keeps a one-pixel strip on the left; its corner and closing line
  // lie on the right edge.
  t = geometrie_cuve(603, {0, 0, 100, 40}, 0);
  ASSERT_TRUE(t.liquide) << "a lying tank keeps a strip at level 0";
  points_egaux(t.liquide_points, {{1, 0}, {0, 0}, {0, 40}, {1, 40}}, "lying at 0");
  EXPECT_TRUE(egal(t.coin, {100, 40}));
  EXPECT_TRUE(egal(t.fermeture.a, {100, 0}) && egal(t.fermeture.b, {100, 40}));

  // A level far below zero fills as much as its absolute value, within reach.
  t = geometrie_cuve(600, c, -2000000000);
  // A level of -2e9 must not push the surface beyond -65536.
  EXPECT_GE(t.liquide_points[0].y, -(1 << 16));
}

TEST(GeometrieCuves, TiltedTankLiquidAndItsDegenerateCases) {
  // Shape terms as the preparation leaves them for a 100 x 80 tank at 20 degrees.
  termes_cuve_inclinee e{20, 50, 100, 5669.4, 1199.6, 137.37};
  trace_cuve t = geometrie_cuve_tournee(100, 80, e);
  // Walls lean by 80 × tan 20° ≈ 29.1 pixels, so the bottom runs from 1+29 = 30 to 101-29 = 72.
  // Everything is offset by 1.
  points_egaux(t.contour, {{1, 1}, {30, 81}, {72, 81}, {101, 1}}, "walls leaning by 20 degrees");
  ASSERT_TRUE(t.liquide);
  EXPECT_EQ(t.liquide_points[0].y, 1 + 32) << "half the volume from depth 32";
  // At depth 32 the wall has moved 32 × tan 20° ≈ 11.6 pixels, truncated to 11.
  EXPECT_EQ(t.liquide_points[0].x, 1 + 11);

  termes_cuve_inclinee sans_max = e;
  sans_max.volume_max = 0;
  EXPECT_FALSE(geometrie_cuve_tournee(100, 80, sans_max).liquide) << "no maximum volume";
  termes_cuve_inclinee droit = e;
  droit.angle_forme = 0;
  t = geometrie_cuve_tournee(100, 80, droit);
  EXPECT_FALSE(t.liquide) << "no form angle";
  points_egaux(t.contour, {{1, 1}, {1, 81}, {101, 81}, {101, 1}}, "vertical walls");
  termes_cuve_inclinee negatif = e;
  negatif.volume = -1e6;
  EXPECT_FALSE(geometrie_cuve_tournee(100, 80, negatif).liquide) << "a negative square";
  termes_cuve_inclinee couche = e;
  couche.angle_forme = 90;
  t = geometrie_cuve_tournee(100, 80, couche);
  // The tangent of 90° is held near 65536, so the wall's x stays within range.
  EXPECT_LE(std::abs(t.contour[1].x), (1 << 16) + 1) << "the tangent of 90 degrees stays within reach";
}

TEST(GeometrieMobiles, BarsWagonAndCar) {
  struct {
    int type;
    coins_objet c;
    int32_t niveau;
    rectangle_entier r;
  } barres[] = {
      {900, {0, 0, 100, 20}, 50, {0, 0, 50, 20}},
      {900, {0, 0, 100, 20}, -30, {100, 0, 70, 20}},
      {900, {0, 0, 100, 20}, 0, {100, 0, 100, 20}},
      {902, {0, 0, 20, 100}, 40, {0, 100, 20, 60}},
      {902, {20, 0, 0, 100}, 40, {20, 100, 0, 60}},
      {902, {0, 0, 20, 100}, -25, {0, 0, 20, 25}},
  };
  for (const auto& b : barres) {
    // Type 900 grows from the left for a positive level and from the right for a negative one, and
    // 0 collapses on the right edge. Type 902 grows up from the bottom, or down from the top when
    // negative; swapped x corners stay as given.
    rectangle_entier r = barre_mobile(b.type, b.c, b.niveau);
    EXPECT_EQ(r.gauche, b.r.gauche) << b.type << " at " << b.niveau;
    EXPECT_EQ(r.haut, b.r.haut) << b.type << " at " << b.niveau;
    EXPECT_EQ(r.droite, b.r.droite) << b.type << " at " << b.niveau;
    EXPECT_EQ(r.bas, b.r.bas) << b.type << " at " << b.niveau;
  }

  // The 50 by 60 wagon's body ends at y 50, its wheels fill the 10 pixels below, and a level of 50
  // puts the top of the load at 25.
  wagon g = geometrie_wagon({0, 0, 50, 60}, 50);
  points_egaux(g.caisse, {{50, 0}, {50, 50}, {0, 50}, {0, 0}}, "wagon body");
  ASSERT_TRUE(g.roues);
  EXPECT_EQ((*g.roues)[0].gauche, 10);
  EXPECT_EQ((*g.roues)[0].haut, 50);
  EXPECT_EQ((*g.roues)[0].droite, 20);
  EXPECT_EQ((*g.roues)[0].bas, 60);
  EXPECT_EQ((*g.roues)[1].gauche, 30);
  EXPECT_EQ((*g.roues)[1].droite, 40);
  ASSERT_TRUE(g.charge);
  EXPECT_EQ(g.charge->haut, 25);
  EXPECT_FALSE(geometrie_wagon({0, 0, 50, 60}, 0).charge);
  // A 5-high object cannot take 10-pixel wheels, so there are none.
  EXPECT_FALSE(geometrie_wagon({0, 0, 50, 5}, 50).roues) << "wheels taller than the wagon";

  voiture v = geometrie_voiture({0, 0, 100, 50});
  points_egaux(v.caisse, {{0, 40}, {100, 40}, {90, 20}, {70, 20}, {50, 0}, {20, 0}, {10, 20}, {0, 20}}, "car");
  ASSERT_TRUE(v.roues);
  EXPECT_EQ((*v.roues)[0].haut, 30);
}

}  // namespace
