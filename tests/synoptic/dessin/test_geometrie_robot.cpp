/*
 * Checks the robot arm and distributor symbol geometry by comparing joint points, rectangles and
 * traced elements with values worked out from the box.
 */
#include "synoptic/dessin/geometrie_robot.h"

#include <gtest/gtest.h>

namespace {

bool egal(point_entier a, point_entier b) { return a.x == b.x && a.y == b.y; }

TEST(GeometrieRobot, ArmJointsFollowTheAngles) {
  // At angles 0, 0 the shoulder is the box centre, the elbow is a quarter width further right (75)
  // and the tool reaches the right edge.
  auto b = geometrie_robot({0, 0, 100, 100}, 0, 0);
  ASSERT_TRUE(b);
  EXPECT_TRUE(egal(b->epaule, {50, 50}));
  EXPECT_TRUE(egal(b->coude, {75, 50}));
  EXPECT_TRUE(egal(b->outil, {100, 50}));
  // The column stands from the shoulder down to the base, the base at the bottom.
  EXPECT_EQ(b->colonne.gauche, 38);
  EXPECT_EQ(b->colonne.bas, 88);
  EXPECT_EQ(b->socle.gauche, 25);
  EXPECT_EQ(b->socle.bas, 100);

  // The angle is a single-precision real: cos(90 degrees) comes out just below 0.
  auto d = geometrie_robot({0, 0, 100, 100}, 90, 180);
  ASSERT_TRUE(d);
  // The elbow x truncates to 49 rather than 50. The y is 50 - 25.
  EXPECT_TRUE(egal(d->coude, {49, 25}));
  EXPECT_EQ(d->outil.x, 24);
}

TEST(GeometrieRobot, MirroredOnlyWhenBothAxesAgree) {
  // A box mirrored on only one axis gives no drawing at all.
  EXPECT_FALSE(geometrie_robot({100, 0, 0, 100}, 0, 0));
  EXPECT_FALSE(geometrie_robot({0, 100, 100, 0}, 0, 0));
  // Mirrored on both axes, the arm points left: the elbow is at 25 and the tool at x 0.
  auto b = geometrie_robot({100, 100, 0, 0}, 0, 0);
  ASSERT_TRUE(b);
  EXPECT_TRUE(egal(b->epaule, {50, 50}));
  EXPECT_TRUE(egal(b->coude, {25, 50}));
  EXPECT_TRUE(egal(b->outil, {0, 50}));
}

TEST(GeometrieRobot, DistributorSymbolOnItsCorners) {
  // u = 20, s = 10, t = 20, q = 10.
  auto e = symbole_distributeur({0, 0, 160, 60});
  // Element 0 is the body rectangle, inset u = 20 on each side. Element 1 is the centre line at x
  // 80, and elements 2 and 4 are the u-sized bottom corner squares.
  EXPECT_EQ(e[0].genre, element_trace::rectangle);
  EXPECT_TRUE(egal(e[0].points[0], {20, 0}) && egal(e[0].points[1], {140, 60}));
  EXPECT_TRUE(egal(e[1].points[0], {80, 0}) && egal(e[1].points[1], {80, 60}));
  EXPECT_TRUE(egal(e[2].points[0], {0, 40}) && egal(e[2].points[1], {20, 60}));
  EXPECT_TRUE(egal(e[4].points[0], {140, 40}) && egal(e[4].points[1], {160, 60}));
  EXPECT_EQ(e[6].n, 4);
  EXPECT_TRUE(egal(e[6].points[2], {60, 40}));
  EXPECT_EQ(e[9].n, 5);
  EXPECT_TRUE(egal(e[9].points[4], {30, 49}));
  EXPECT_TRUE(egal(e[13].points[0], {120, 59}) && egal(e[13].points[2], {110, 10}));
}

}  // namespace
