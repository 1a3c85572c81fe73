/*
 * Tests line-shaped objects. geometrie_arc_quart and geometrie_arc_ellipse build quarter arcs.
 * derive_format_mesure and texte_mesure handle a dimension's label, and geometrie_mesure its line
 * and arrows. geometrie_bezier gives a curve's control points and handles. Coordinates are
 * integers, so the expected points show the truncation.
 */
#include "synoptic/dessin/geometrie_lignes.h"

#include <gtest/gtest.h>

namespace {

bool egal(point_entier a, point_entier b) { return a.x == b.x && a.y == b.y; }

TEST(GeometrieLignes, QuarterCirclesBulgeToEitherSide) {
  // A chord of 100: radius 70, centre 70.71 x 0.707 pixels off the chord's middle, truncated.
  arc_quart pos = geometrie_arc_quart(1, {0, 0, 100, 0});
  EXPECT_TRUE(egal(pos.centre, {50, -49}));
  EXPECT_EQ(pos.rayon, 70);
  EXPECT_EQ(pos.debut, -135);
  EXPECT_TRUE(egal(pos.depart, {0, 0}));
  // A sign of -1 puts the centre on the other side of the chord and starts the 90° sweep at 45
  // from B instead of -135 from A.
  arc_quart neg = geometrie_arc_quart(-1, {0, 0, 100, 0});
  EXPECT_TRUE(egal(neg.centre, {50, 49}));
  EXPECT_EQ(neg.debut, 45);
  EXPECT_TRUE(egal(neg.depart, {100, 0}));
  // When A and B coincide there is no arc, only a point.
  EXPECT_TRUE(geometrie_arc_quart(1, {7, 8, 7, 8}).point_seul);
}

TEST(GeometrieLignes, QuarterEllipseEndsOrderedByTheSigns) {
  struct {
    coins_objet c;
    bool a_d_abord;
  } cas[] = {
      {{0, 0, 100, 50}, false}, {{0, 0, 100, -50}, true}, {{0, 0, -100, 50}, true}, {{0, 0, -100, -50}, false},
      {{0, 0, 50, 100}, true},  {{0, 0, 50, -100}, false}, {{0, 0, -50, 100}, false}, {{0, 0, -50, -100}, true},
  };
  for (const auto& k : cas) {
    arc_ellipse e = geometrie_arc_ellipse(k.c);
    EXPECT_FALSE(e.droit);
    EXPECT_EQ(egal(e.debut, {0, 0}), k.a_d_abord) << k.c.xb << "," << k.c.yb;
  }
  // The box is twice the size in each direction, around the centre 0,50.
  arc_ellipse e = geometrie_arc_ellipse({0, 0, 100, 50});  // centred at A's x, B's y
  EXPECT_EQ(e.boite.gauche, -100);
  EXPECT_EQ(e.boite.haut, 0);
  EXPECT_EQ(e.boite.droite, 100);
  EXPECT_EQ(e.boite.bas, 100);
  // A flat ellipse, with a height of 0, is drawn as a straight line.
  EXPECT_TRUE(geometrie_arc_ellipse({0, 0, 100, 0}).droit);
}

TEST(GeometrieLignes, MeasureFormatsAndArrowsFromTheLabel) {
  struct {
    const char* libelle;
    const char* format;
    int drapeaux;
  } cas[] = {
      {"000.00", "%3.2f", 3}, {"-000.00", "%3.2f", 2}, {"000.00-", "%3.2f", 1}, {"-000.0-", "%3.1f", 0},
      {"0000", "%04d", 11},   {"-0000", "%04d", 10},   {"0000-", "%04d", 9},    {"-", "%00d", 8},
  };
  // A leading '-' clears bit 0 and a trailing '-' bit 1; a label without a point adds 8, so 0000
  // gives 8+3 = 11.
  for (const auto& k : cas) {
    format_mesure f = derive_format_mesure(k.libelle);
    EXPECT_EQ(f.format, k.format) << k.libelle;
    EXPECT_EQ(f.drapeaux, k.drapeaux) << k.libelle;
  }
  // The value is the fraction times the length: 0.5 × 200 = 100, and 0.29975 × 200 = 59.95, which
  // rounds to 0060.
  EXPECT_EQ(texte_mesure({"%.1f", 3}, 0.5f, 200), "100.0");
  EXPECT_EQ(texte_mesure({"%04d", 11}, 0.5f, 200), "0100");
  EXPECT_EQ(texte_mesure({"%04d", 11}, 0.29975f, 200), "0060");
  // A label that is not a plain format is shown as it stands, never taken as one.
  EXPECT_EQ(texte_mesure({"%s%n", 3}, 1.0f, 10), "%s%n");
}

TEST(GeometrieLignes, MeasureHorizontalOrVertical) {
  // Wider than tall, so the dimension runs horizontally: 200 long, 30 thick.
  cote_mesure h = geometrie_mesure({10, 20, 210, 50});
  EXPECT_TRUE(h.horizontale);
  EXPECT_EQ(h.epaisseur, 30);
  EXPECT_EQ(h.longueur, 200);
  EXPECT_TRUE(egal(h.fleche_a[1], {25, 27}) && egal(h.fleche_b[2], {195, 43}));
  cote_mesure v = geometrie_mesure({20, 10, 50, 210});
  EXPECT_FALSE(v.horizontale);
  EXPECT_TRUE(egal(v.ligne.a, {35, 10}) && egal(v.ligne.b, {35, 210}));
  EXPECT_TRUE(egal(v.fleche_a[1], {27, 25}));
}

TEST(GeometrieLignes, BezierControlPointsAndHandles) {
  courbe_bezier b = geometrie_bezier({10, 60, 110, 60}, {20, -40, -20, -41});
  // Control points are the corners plus offsets: (10,60)+(20,-40) = (30,20) and (110,60)+(-20,-41)
  // = (90,19).
  EXPECT_TRUE(egal(b.points[1], {30, 20}) && egal(b.points[2], {90, 19}));
  EXPECT_TRUE(egal(b.poignee_a, {20, 40}) && egal(b.poignee_b, {100, 40}));
  // Offsets read from variables wrap instead of overflowing.
  courbe_bezier w = geometrie_bezier({10, 0, 0, 0}, {2147483647, 0, 0, 0});
  // 10 + 2147483647 wraps to -2147483639.
  EXPECT_EQ(w.points[1].x, -2147483639);
}

}  // namespace
