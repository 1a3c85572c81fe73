/*
 * Tests mechanism geometry. geometrie_mecanismes covers the crank and rod, the toggle hinge and
 * the quarter-circle link, and geometrie_rotations the turning bars, the dial pointer and the
 * conveyors. Each function takes the object's corners with an angle or a length and returns
 * integer points, which point_egal checks one coordinate at a time.
 */
#include "synoptic/dessin/geometrie_mecanismes.h"

#include <gtest/gtest.h>

#include "synoptic/dessin/geometrie_rotations.h"

namespace {

void point_egal(point_entier p, int x, int y, const char* cas) {
  EXPECT_EQ(p.x, x) << cas;
  EXPECT_EQ(p.y, y) << cas;
}

TEST(GeometrieMecanismes, CrankAndRod) {
  bielle_manivelle b = geometrie_bielle({10, 20, 210, 80}, 0, std::nullopt);
  // The disc is centred in the box at (110,50) with radius 30; the pin is at angle 0, and the
  // slider at the right edge.
  point_egal(b.centre, 110, 50, "disc centre");
  point_egal(b.maneton, 140, 50, "crank pin");
  point_egal(b.coulisseau, 210, 50, "slider");
  EXPECT_EQ(b.disque.gauche, 80);
  EXPECT_EQ(b.disque.droite, 140);

  b = geometrie_bielle({10, 20, 210, 80}, 0, 3.141592653589793);
  // The given rod angle of π overrides the computed one: the rod's 70 pixels run left from the pin
  // at 140, reaching 70.
  point_egal(b.coulisseau, 70, 50, "the rod angle the animation left");

  // A short rod whose pin is behind the disc turns round.
  b = geometrie_bielle({0, 0, 40, 20}, 180, std::nullopt);
  EXPECT_LT(b.coulisseau.x, b.maneton.x);

  // No rod at all: the slider stays on the pin.
  b = geometrie_bielle({0, 0, 1, 60}, 90, std::nullopt);
  point_egal(b.coulisseau, b.maneton.x, b.centre.y, "no rod");
}

TEST(GeometrieMecanismes, HingeKneeStraightAndTooShort) {
  const coins_objet c{0, 0, 30, 40};
  // From 0,0 to 30,40 is 50 apart. A length of 60 bends, and the sign picks the side; exactly 50
  // is straight, and 40 is too short and shown as a circle at the midpoint.
  genouillere g = geometrie_genouillere(c, 60);
  ASSERT_EQ(g.forme, genouillere::coude);
  point_egal(g.genou, 28, 11, "knee");
  g = geometrie_genouillere(c, -60);
  point_egal(g.genou, 2, 29, "knee on the other side");
  EXPECT_EQ(geometrie_genouillere(c, 50).forme, genouillere::droite);
  g = geometrie_genouillere(c, 40);
  ASSERT_EQ(g.forme, genouillere::trop_courte);
  point_egal(g.milieu, 15, 20, "circle");
  EXPECT_EQ(g.distance, 50);

  g = geometrie_genouillere({50, 20, 50, 80}, 80);
  ASSERT_EQ(g.forme, genouillere::coude);
  // Ends 60 apart with legs of 40 each: √(40² - 30²) ≈ 26.5, so the knee sits at 50 + 26 = 76.
  point_egal(g.genou, 76, 50, "a vertical hinge bends sideways");
  g = geometrie_genouillere({50, 20, 50, 20}, 10);
  ASSERT_EQ(g.forme, genouillere::coude) << "ends on one point";
}

TEST(GeometrieMecanismes, QuarterCircleLink) {
  arc_liaison a = geometrie_liaison_courbe({20, 20, 100, 100});
  EXPECT_NEAR(a.centre.x, 99, 1);
  EXPECT_NEAR(a.centre.y, 20, 1);
  EXPECT_EQ(a.rayon, 79);
  EXPECT_EQ(a.depart, 179);
}

TEST(GeometrieRotations, BarsDialsAndConveyors) {
  barre_tournante b = geometrie_barre_tournante(1300, {20, 20, 120, 80}, 60);
  // At 60° the left end drops to the bottom, 25 pixels in from x 20: 45 = 20 + 25.
  point_egal(b.gauche[2], 45, 80, "left end at cos 60");
  point_egal(b.droite[2], 95, 50, "right end");
  b = geometrie_barre_tournante(1301, {20, 20, 120, 80}, 0);
  point_egal(b.gauche[1], 70, 60, "stem of two thirds");
  point_egal(b.gauche[3], 20, 80, "left end down to the bottom");
  point_egal(b.droite[2], 120, 40, "right end up to a third");

  trait a = aiguille_cadran({20, 20, 120, 100}, 90);
  // The centre of 20..120 by 20..100 is (70,60); at 90° the pointer reaches the top edge.
  point_egal(a.a, 70, 60, "dial centre");
  point_egal(a.b, 70, 20, "pointer up");

  // A roller below 4 pixels gives no conveyor.
  EXPECT_FALSE(geometrie_convoyeur(1304, {0, 0, 200, 3}, 0, 3)) << "a roller below 4 pixels";
  auto v = geometrie_convoyeur(1304, {20, 20, 200, 40}, 180, 20);
  ASSERT_TRUE(v);
  // Rollers of radius 10 sit 10 pixels in from each end of the 20-high box.
  point_egal(v->c1, 30, 30, "first roller");
  point_egal(v->c2, 190, 30, "second roller");
  point_egal(v->bande[0].a, 30, 20, "belt top");
  point_egal(v->taquets[0].a, 70, 20, "cleat half way at 180 degrees");
  point_egal(v->taquets[1].a, 150, 20, "second cleat");
  v = geometrie_convoyeur(1304, {20, 20, 200, 40}, -90, 20);
  // A negative angle moves the cleats the other way.
  point_egal(v->taquets[0].a, 50, 20, "negative angles travel the other way");

  v = geometrie_convoyeur(1306, {20, 40, 200, 60}, 0, 20);
  const trait p = produit_convoyeur(*v, 1, 20, 80);
  point_egal(p.a, 62, 37, "product start");
  point_egal(p.b, 158, 37, "product end");
}

}  // namespace
