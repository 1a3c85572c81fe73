/*
 * Checks the valve, pump, motor, actuator and surface helpers by comparing the returned points,
 * rectangles, positions and text with values traced by hand from small boxes.
 */
#include "synoptic/dessin/geometrie_vannes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

bool egal(point_entier a, point_entier b) { return a.x == b.x && a.y == b.y; }
// Compares all four edges, so one EXPECT_TRUE checks a whole rectangle.
bool egal(const rectangle_entier& a, rectangle_entier b) {
  return a.gauche == b.gauche && a.haut == b.haut && a.droite == b.droite && a.bas == b.bas;
}

TEST(GeometrieVannes, ValveHeadKeepsItsHalfWhenMirrored) {
  // Unmirrored: from the right end of the diameter to the left, the upper half.
  tete_vanne t = geometrie_tete_vanne(101, {0, 0, 60, 60});
  // The head box takes the middle third across (20..40) and the top half (0..30). The chord runs
  // at y 15 from right to left, and the stem drops from its centre to the box bottom.
  EXPECT_TRUE(egal(t.boite, {20, 0, 40, 30}));
  EXPECT_TRUE(egal(t.debut, {40, 15}) && egal(t.fin, {20, 15}));
  EXPECT_TRUE(egal(t.tige.a, {30, 15}) && egal(t.tige.b, {30, 30}));
  // B left of A: the points are exchanged, so the chord still runs right to left.
  tete_vanne m = geometrie_tete_vanne(101, {60, 0, 0, 60});
  EXPECT_TRUE(egal(m.debut, {40, 15}) && egal(m.fin, {20, 15}));
  // Both signs negative: no exchange.
  tete_vanne n = geometrie_tete_vanne(101, {60, 60, 0, 0});
  EXPECT_TRUE(egal(n.debut, {20, 45}) && egal(n.fin, {40, 45}));
  // Type 103 turns the head: the chord becomes vertical at x 45 and runs from y 40 up to 20.
  tete_vanne v = geometrie_tete_vanne(103, {0, 0, 60, 60});
  EXPECT_TRUE(egal(v.boite, {60, 20, 30, 40}));
  EXPECT_TRUE(egal(v.debut, {45, 40}) && egal(v.fin, {45, 20}));
}

TEST(GeometrieVannes, ThreeWayPositionsAndPorts) {
  struct {
    float v;
    int s;
  } positions[] = {{0, 0}, {2, 2}, {4.9f, 4}, {5, 0}, {7, 2}, {-1, 4}, {NAN, 0}, {1e30f, 0}};
  for (auto p : positions) EXPECT_EQ(position_3v(p.v), p.s) << p.v;

  auto t = triangles_3v(104, {0, 0, 60, 60}, 0);  // t 20, u 10, d 10, xm 30
  // The left port's base lies on x 0 from y 30 to 50, with its apex inset d = 10 inward at (10,
  // 40).
  EXPECT_TRUE(egal(t[1].p[0], {0, 30}) && egal(t[1].p[1], {10, 40}) && egal(t[1].p[2], {0, 50}));
  EXPECT_TRUE(egal(t[3].p[0], {10, 10}) && egal(t[3].p[2], {50, 10}));
  // At position 0 triangles 0 and 3 take colour 5, triangle 1 takes 0 and triangle 2 takes 1. At
  // position 4, triangles 2 and 3 take 5 and 1.
  EXPECT_EQ(t[0].couleur, 5);
  EXPECT_EQ(t[1].couleur, 0);
  EXPECT_EQ(t[2].couleur, 1);
  EXPECT_EQ(t[3].couleur, 5);
  auto q = triangles_3v(104, {0, 0, 60, 60}, 4);
  EXPECT_EQ(q[2].couleur, 5);
  EXPECT_EQ(q[3].couleur, 1);
  // Upside down: the inset moves toward the inside, d = -|w/6|.
  auto r = triangles_3v(104, {0, 60, 60, 0}, 2);
  // With A below B the same port points upward: its apex is at (10, 20) and its base runs from 30
  // to 10.
  EXPECT_TRUE(egal(r[1].p[0], {0, 30}) && egal(r[1].p[1], {10, 20}) && egal(r[1].p[2], {0, 10}));
}

TEST(GeometrieVannes, PumpsAsTheirExamples) {
  pompe_t1 p = geometrie_pompe_t1({0, 0, 60, 60});
  // The t1 pump sits on a 10-pixel base strip along the bottom, with its eye the centred half of
  // the box.
  EXPECT_TRUE(egal(p.socle, {0, 50, 60, 60}));
  EXPECT_TRUE(egal(p.oeil, {15, 15, 45, 45}));
  pompe_centrifuge c = geometrie_pompe_centrifuge({0, 0, 100, 100});
  EXPECT_TRUE(egal(c.sortie, {45, 0, 100, 25}));
  EXPECT_TRUE(egal(c.pied[0], {0, 100}) && egal(c.pied[1], {45, 25}) && egal(c.pied[2], {90, 100}));
  EXPECT_TRUE(egal(c.corps, {0, 0, 90, 90}));
  // Type 202's arrow has its tip at the left middle and its base at half width, spanning the
  // middle half in height.
  auto f = fleche_pompe(202, {0, 0, 60, 60});
  EXPECT_TRUE(egal(f[0], {0, 30}) && egal(f[1], {30, 15}) && egal(f[2], {30, 45}));
  EXPECT_EQ(rayon_tuyau({0, 0, 100, 20}), 12);
  // Corners two billion apart in reverse order give a negative radius of the expected size rather
  // than a wrapped value.
  EXPECT_EQ(rayon_tuyau({1000000000, 1000000000, -1000000000, -1000000000}), -400000000)
      << "a pipe drawn far beyond the page both ways";
}

TEST(GeometrieVannes, MotorsAndFins) {
  moteur_couche m = geometrie_moteur(501, {0, 0, 100, 20});  // d 20
  // Lying flat with d = 20, cap 1 takes the first 20 pixels. The shaft is the last 10 pixels, y
  // 6..14, and the body runs from 10 to 85. The fins span y 2..20 between x 13 and 82.
  EXPECT_TRUE(egal(m.calotte_1, {0, 0, 20, 20}));
  EXPECT_TRUE(egal(m.arbre, {90, 6, 100, 14}));
  EXPECT_TRUE(egal(m.calotte_2, {75, 0, 95, 20}));
  EXPECT_TRUE(egal(m.corps, {10, 0, 85, 20}));
  EXPECT_EQ(m.debut, 2);
  EXPECT_EQ(m.fin, 20);
  EXPECT_EQ(m.bord_1, 13);
  EXPECT_EQ(m.bord_2, 82);
  // Standing (502), the shaft moves to the bottom, and the fin edges keep the same values along
  // the other axis.
  moteur_couche s = geometrie_moteur(502, {0, 0, 20, 100});
  EXPECT_TRUE(egal(s.arbre, {6, 90, 14, 100}));
  EXPECT_EQ(s.bord_1, 13);
  EXPECT_EQ(s.bord_2, 82);
  // Lying flat with no height: the fins start beyond the bottom.
  moteur_couche plat = geometrie_moteur(501, {0, 10, 100, 10});
  // With no height, debut is not below fin, so no fin line falls inside the motor.
  EXPECT_GE(plat.debut, plat.fin);
}

TEST(GeometrieVannes, ActuatorPistonByStroke) {
  struct {
    int32_t L, piston, sortie, rentree;
  } cas[] = {
      {0, 99, 0, 2}, {100, 51, 1, 0}, {50, 75, 1, 0}, {-50, 75, 0, 2}, {1, 100 - 1 - 0, 1, 0},
  };
  for (auto c : cas) {
    verin v = geometrie_verin(800, {0, 0, 40, 100}, c.L);
    EXPECT_EQ(v.piston, c.piston) << c.L;
    EXPECT_EQ(v.couleur_sortie, c.sortie) << c.L;
    EXPECT_EQ(v.couleur_rentree, c.rentree) << c.L;
  }
  verin lr = geometrie_verin(801, {0, 0, 100, 40}, 100);
  EXPECT_EQ(lr.piston, 51);
  // Type 801 lies flat: the same stroke gives piston 51, with the rod ending at (1, 20).
  EXPECT_TRUE(egal(lr.tige[1], {1, 20}));
  // A stroke far outside 0..100 stays a finite drawing.
  verin grand = geometrie_verin(800, {0, 0, 40, 100}, INT32_MIN);
  // The most negative stroke still yields a far but finite piston, and a rod end above INT32_MIN.
  EXPECT_LT(grand.piston, -1000000);
  EXPECT_GT(grand.tige[1].y, INT32_MIN);
}

TEST(GeometrieVannes, SurfaceAreaText) {
  const double aire = aire_surface({0, 0, 100, 50}, 1, 0.5);
  EXPECT_DOUBLE_EQ(aire, 1212.75);
  // %04d drops the fraction of 1212.75, while %4.2f keeps it.
  EXPECT_EQ(texte_aire("%04d", 10, aire), "1212");
  EXPECT_EQ(texte_aire("%4.2f", 0, aire), "1212.75");
  // Unlike texte_cellule, -12.95 rounds to -13 here. NaN prints as zero.
  EXPECT_EQ(texte_aire("%04d", 10, -12.95), "-013");
  EXPECT_EQ(texte_aire("%04d", 10, NAN), "0000");
}

}  // namespace
