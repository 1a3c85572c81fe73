/*
 * Checks the integer geometry helpers for panel objects: lamp quarters, arrows, two- and
 * three-position switch levers, the gauge dial, the slider, the push button and the bar graph.
 * Each test passes an object's corners (and sometimes a type code or value) to one helper and
 * compares the returned points or rectangles with values worked out by hand from the box size.
 */
#include "synoptic/dessin/geometrie_panneau.h"

#include <gtest/gtest.h>

namespace {

// Compares both coordinates, so one EXPECT_TRUE can check a whole point.
bool egal(point_entier a, point_entier b) { return a.x == b.x && a.y == b.y; }

TEST(GeometriePanneau, LampQuartersFollowTheDiagonalsAndTheMirror) {
  auto s = secteurs_voyant(400, {0, 0, 40, 40});
  EXPECT_TRUE(egal(s[0].debut, {30, 10}) && egal(s[0].fin, {10, 10}));
  EXPECT_TRUE(egal(s[1].debut, {10, 30}) && egal(s[1].fin, {30, 30}));
  // Mirrored left-right: the radial points swap so the same quarters stay lit.
  auto m = secteurs_voyant(401, {40, 0, 0, 40});
  // n is the unmirrored reference. m uses the same box with A and B swapped, yet its first quarter
  // comes out equal to n's.
  auto n = secteurs_voyant(401, {0, 0, 40, 40});
  EXPECT_TRUE(egal(n[0].debut, {10, 10}) && egal(n[0].fin, {10, 30}));
  EXPECT_TRUE(egal(m[0].debut, {10, 10}) && egal(m[0].fin, {10, 30}));
  EXPECT_TRUE(egal(m[1].debut, {30, 30}) && egal(m[1].fin, {30, 10}));
}

TEST(GeometriePanneau, ArrowsAndSwitchLevers) {
  auto f = points_fleche(403, {0, 0, 90, 60});  // a = 30, b = 20, s = 30
  // The outline goes from the tail's lower edge to the tip at the left middle (0, 30), then back
  // along the upper edge: the head spans x 0..30 and the shaft's half-height is 20.
  point_entier attendu[7] = {{90, 40}, {30, 40}, {30, 60}, {0, 30}, {30, 0}, {30, 20}, {90, 20}};
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(egal(f[i], attendu[i])) << i;
  auto g = points_fleche(404, {0, 0, 60, 90});  // a = 20, b = 30, s = 30
  // Type 404 is the same outline turned to point up, with the tip at (30, 0).
  point_entier haut[7] = {{40, 90}, {40, 30}, {60, 30}, {30, 0}, {0, 30}, {20, 30}, {20, 90}};
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(egal(g[i], haut[i])) << i;

  coins_objet c{0, 0, 40, 40};
  // States 1, 2 and 3 all give the rising diagonal, inset a quarter (40 / 4 = 10) from each
  // corner. Only state 0 gives the other diagonal.
  for (int s : {1, 2, 3}) {
    trait t = levier_2p(s, c);
    EXPECT_TRUE(egal(t.a, {10, 30}) && egal(t.b, {30, 10})) << s;
  }
  trait t = levier_2p(0, c);
  EXPECT_TRUE(egal(t.a, {10, 10}) && egal(t.b, {30, 30}));

  bouton_3p k = geometrie_3p({0, 0, 70, 80});  // a 10, b 20, knob (10,20)-(60,80)
  EXPECT_EQ(k.cw, 50);
  EXPECT_EQ(k.ch, 60);
  // The levers are optionals. l0 is vertical on the knob's centre x, (10 + 60) / 2 = 35, and l3 is
  // horizontal on its centre y, (20 + 80) / 2 = 50.
  auto l0 = levier_3p(0, k), l1 = levier_3p(1, k), l2 = levier_3p(2, k), l3 = levier_3p(3, k);
  EXPECT_TRUE(egal(l0->a, {35, 32}) && egal(l0->b, {35, 8}));
  EXPECT_TRUE(egal(l1->a, {47, 64}) && egal(l1->b, {23, 36}));
  EXPECT_TRUE(egal(l2->a, {23, 64}) && egal(l2->b, {47, 36}));
  EXPECT_TRUE(egal(l3->a, {20, 50}) && egal(l3->b, {50, 50}));
  EXPECT_FALSE(levier_3p(4, k).has_value());
}

TEST(GeometriePanneau, GaugeDial) {
  // A 160 x 80 box puts the dial's centre at the middle of its bottom edge, (80, 80), with radius
  // 60.
  cadran d = geometrie_cadran(407, {0, 0, 160, 80});
  EXPECT_EQ(d.cx, 80);
  EXPECT_EQ(d.cy, 80);
  EXPECT_EQ(d.rayon, 60);
  EXPECT_EQ(d.police, 20);
  EXPECT_EQ(d.moyeu, 40);
  EXPECT_EQ(d.largeur_texte, 20);
  // The value maps onto a half circle from left to right: 0 gives (20, 80), 50 gives the top, 80 -
  // 60 = 20, and 100 gives (140, 80).
  EXPECT_TRUE(egal(point_cadran(d, 50, 0, 100, 60), {80, 20}));
  EXPECT_TRUE(egal(point_cadran(d, 100, 0, 100, 60), {140, 80}));
  EXPECT_TRUE(egal(point_cadran(d, 0, 0, 100, 60), {20, 80}));
  trait g = graduation_cadran(d, 5);  // 90 degrees
  EXPECT_TRUE(egal(g.a, {80, 39}) && egal(g.b, {80, 30}));
  // A taller box leaves the radius, the font and the centre height unchanged.
  cadran e = geometrie_cadran(408, {0, 0, 160, 120});
  EXPECT_EQ(e.rayon, 60);
  EXPECT_EQ(e.police, 20);
  EXPECT_EQ(e.cy, 80);
}

TEST(GeometriePanneau, SliderPushButtonAndBarGraph) {
  echelle_curseur e = geometrie_curseur({0, 0, 200, 80});
  EXPECT_EQ(e.police, 20);
  EXPECT_EQ(e.marge, 20);
  EXPECT_DOUBLE_EQ(e.longueur, 160);
  // The length is 200 - 2 * 20 = 160, so a value of 25 on 0..100 lands at 20 + 0.25 * 160 = 60.
  EXPECT_EQ(position_curseur(e, 25, 0, 100), 60);

  rectangle_entier p = ellipse_poussoir({0, 0, 60, 60});
  EXPECT_EQ(p.gauche, 10);
  EXPECT_EQ(p.droite, 50);
  // With B left of A the inset ellipse keeps that orientation: gauche 50, droite 10.
  rectangle_entier q = ellipse_poussoir({60, 0, 0, 60});
  EXPECT_EQ(q.gauche, 50);
  EXPECT_EQ(q.droite, 10);

  struct {
    double v;
    int k;
  } couleurs[] = {{-5, 0}, {0, 0}, {35, 1}, {50, 2}, {99, 4}, {100, 4}, {500, 4}};
  for (auto c : couleurs) EXPECT_EQ(couleur_bargraphe(c.v, 0, 100), c.k) << c.v;

  // Segment 0 of 10 in a vertical bar is the bottom tenth, 90..100. In a horizontal bar, segment 3
  // runs from 30 to 40.
  rectangle_entier v = segment_bargraphe({0, 0, 20, 100}, 0, 10);
  EXPECT_EQ(v.haut, 90);
  EXPECT_EQ(v.bas, 100);
  rectangle_entier h = segment_bargraphe({0, 0, 100, 20}, 3, 10);
  EXPECT_EQ(h.gauche, 30);
  EXPECT_EQ(h.droite, 40);
}

}  // namespace
