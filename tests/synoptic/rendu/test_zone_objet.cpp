/*
 * Tests zone_objet and prepare_objet on copies built by copie_essai. zone_objet moves a copy's
 * corners by the scroll, normalises them, and widens them into the rectangle to repaint, returning
 * the rule it used: default, turned or curved. prepare_objet fills preview values and fixed ones.
 * geometrie_cuve_inclinee derives a tilted tank's values from a slope and a volume.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "enregistrements/objet_ima_dyn.h"
#include "tests/synoptic/copie_essai.h"
#include "synoptic/rendu/prepare_objet.h"


TEST(ZoneObjet, ScrolledCornersNormalisedAndWidened) {
  contexte_rendu ctx;
  ctx.defilement_x = 100;
  objet_ima_dyn c = copie_essai(100, 200, 40, 150, 10, 2);
  rect_zone z;
  EXPECT_EQ(zone_objet(ctx, c, z), zone_defaut);
  EXPECT_EQ(c.xa(), 100);
  EXPECT_EQ(c.xb(), 50) << "an object at xa = 150 is drawn at x = 50";
  // The scrolled corners, x 100 and 50 with y 40 and 10, normalise to 50..100 and 10..40. They
  // then widen by 3 each way, to 47..103 and 7..43, and the copy's own zone holds the same left
  // edge.
  EXPECT_EQ(z.gauche, 47);
  EXPECT_EQ(z.droite, 103);
  EXPECT_EQ(z.haut, 7);
  EXPECT_EQ(z.bas, 43);
  EXPECT_EQ(c.zone(0), 47);
}

TEST(ZoneObjet, RotatedImageHasItsTurnedBoxWidenedBy2) {
  contexte_rendu ctx;
  ctx.gdip_pret = true;
  objet_ima_dyn c = copie_essai(1503, 0, 0, 40, 20);
  c.centre_x(20);
  c.centre_y(10);
  c.valeur_2(90);
  rect_zone z;
  // A 90 degree turn about 20,10 makes the 40 x 20 box span x 10..30 and y -10..30, and each side
  // then widens by 2.
  EXPECT_EQ(zone_objet(ctx, c, z), zone_tournee);
  EXPECT_EQ(z.gauche, 10 - 2);
  EXPECT_EQ(z.droite, 30 + 2);
  EXPECT_EQ(z.haut, -10 - 2);
  EXPECT_EQ(z.bas, 30 + 2);
  ctx.gdip_pret = false;
  objet_ima_dyn d = copie_essai(1503, 0, 0, 40, 20);
  d.valeur_2(90);
  zone_objet(ctx, d, z);
  EXPECT_EQ(z.droite, 42) << "unrotated while the graphics layer is down";
}

TEST(ZoneObjet, CurvedLinesWidenByTheirBulge) {
  contexte_rendu ctx;
  objet_ima_dyn c = copie_essai(1201, 0, 0, 100, 50, 1);
  rect_zone z;
  EXPECT_EQ(zone_objet(ctx, c, z), zone_courbe);
  // g = ((50 + 25) x 2) / 5 = 30
  EXPECT_EQ(z.gauche, -2 - 30);
  EXPECT_EQ(z.bas, 52 + 30);
}

TEST(PrepareObjet, PreviewValuesAndFixedOnes) {
  contexte_rendu ctx;
  objet_ima_dyn c = copie_essai(100, 0, 0, 10, 10);
  rect_zone z;
  prepare_objet(ctx, c, z);
  EXPECT_EQ(c.valeur_1(), 50.0f);
  EXPECT_EQ(c.valeur_2(), 10.0f);
  objet_ima_dyn v = copie_essai(104, 0, 0, 10, 10);
  prepare_objet(ctx, v, z);
  EXPECT_EQ(v.valeur_2(), 2.0f);
  objet_ima_dyn t = copie_essai(1304, 0, 0, 100, 20);
  prepare_objet(ctx, t, z);
  EXPECT_EQ(t.valeur_2(), 20.0f) << "the belt thickness";
  EXPECT_EQ(t.valeur_1(), 50.0f);
  objet_ima_dyn b = copie_essai(1508, 0, 0, 10, 10);
  // The part of the label after the slash, -3, ends up in valeur_2, while the preview value is 0.
  b.libelle(u"100.5/-3");
  prepare_objet(ctx, b, z);
  EXPECT_FLOAT_EQ(b.valeur_1(), 0.0f) << "preview of a table";
  EXPECT_FLOAT_EQ(b.valeur_2(), -3.0f) << "its minimum stays";
}

TEST(PrepareObjet, TiltedTankGuardsItsDivisions) {
  objet_ima_dyn c = copie_essai(606, 0, 0, 40, 100);
  // Neither a zero slope nor a zero volume may reach a division: both leave valeur_1 at 0.
  geometrie_cuve_inclinee(c, 0.0f, 5.0f);
  EXPECT_EQ(c.valeur_1(), 0.0f) << "no slope";
  geometrie_cuve_inclinee(c, 30.0f, 0.0f);
  EXPECT_EQ(c.valeur_1(), 0.0f) << "no volume";
  objet_ima_dyn large = copie_essai(606, 0, 0, 400, 100);
  geometrie_cuve_inclinee(large, 45.0f, 5.0f);
  // m = 200, tan = 1: t = 100, valeur_3 = 200, valeur_2 = 100 x 100, valeur_1 = 200 x 200 - 10000.
  EXPECT_NEAR(large.valeur_3(), 200.0f, 1e-3);
  EXPECT_NEAR(large.valeur_2(), 10000.0f, 1e-1);
  EXPECT_NEAR(large.valeur_1(), 30000.0f, 1e-1);
}
