/*
 * Tests the page geometry. taille_format_ecran gives the size of a screen format and rejects 0, 8
 * and -1. echelle_ajustee picks the scale that fits a page into a view. applique_echelle and
 * applique_zoom_geometrie set the zoom percent and buffer size, which client_vers_tampon then uses
 * to map client points to buffer points.
 */
#include <gtest/gtest.h>

#include "synoptic/rendu/formats_ecran.h"
#include "synoptic/rendu/geometrie_page.h"

TEST(GeometriePage, EightScreenFormats) {
  EXPECT_FALSE(taille_format_ecran(0));
  EXPECT_FALSE(taille_format_ecran(8));
  EXPECT_FALSE(taille_format_ecran(-1));
  ASSERT_TRUE(taille_format_ecran(3));
  EXPECT_EQ(taille_format_ecran(3)->largeur, 1280);
  EXPECT_EQ(taille_format_ecran(3)->hauteur, 960);
  EXPECT_EQ(taille_format_ecran(7)->hauteur, 1200);
}

TEST(GeometriePage, FitUsesOneScaleForTheBufferAndTheClicks) {
  // 1920 x 1080 into a view of 1300 x 900: s = max(1900/1280, 1080/880) = 1.5.
  const float s = echelle_ajustee({1920, 1080}, 1300, 900);
  EXPECT_FLOAT_EQ(s, 1.5f);
  geometrie_page g;
  g.largeur_client = 1300;
  g.hauteur_client = 900;
  applique_echelle(g, s);
  // Scale 1.5 gives zoom 66, that is 100 / 1.5 without its fraction, and a buffer 1300 x 1.5 =
  // 1950 wide.
  EXPECT_EQ(g.zoom, 66);
  EXPECT_FALSE(g.zoom_100);
  EXPECT_EQ(g.largeur_tampon, 1950);
  // The far corner of the client maps to the far corner of the buffer.
  point_page p = client_vers_tampon(g, 1300, 900);
  EXPECT_EQ(p.x, g.largeur_tampon);
  EXPECT_EQ(p.y, g.hauteur_tampon);
  EXPECT_FLOAT_EQ(echelle_ajustee({800, 600}, 830, 620), 1.0f) << "within 5 %";
  // The fitted scale is held between 0.5 and 2.0: 800 x 600 in 4000 x 4000 stops at 0.5, and 1920
  // x 1200 in 300 x 300 stops at 2.0. A 10 x 10 view counts as none and keeps 1.0.
  EXPECT_FLOAT_EQ(echelle_ajustee({800, 600}, 4000, 4000), 0.5f);
  EXPECT_FLOAT_EQ(echelle_ajustee({1920, 1200}, 300, 300), 2.0f);
  EXPECT_FLOAT_EQ(echelle_ajustee({1920, 1200}, 10, 10), 1.0f) << "no view";
}

TEST(GeometriePage, ZoomStaysWithin50And200) {
  geometrie_page g;
  g.largeur_client = 400;
  g.hauteur_client = 300;
  // The argument is a step added to the zoom, which is clamped to 50..200. The buffer is the
  // client size x 100 / zoom, so 50 makes 400 x 300 into 800 x 600 and 200 halves it to 200 wide.
  // Finally 200 - 100 lands on 100.
  applique_zoom_geometrie(g, -60);
  EXPECT_EQ(g.zoom, 50);
  EXPECT_EQ(g.largeur_tampon, 800);
  EXPECT_EQ(g.hauteur_tampon, 600);
  applique_zoom_geometrie(g, 500);
  EXPECT_EQ(g.zoom, 200);
  EXPECT_EQ(g.largeur_tampon, 200);
  applique_zoom_geometrie(g, -100);
  EXPECT_TRUE(g.zoom_100);
  EXPECT_EQ(g.largeur_tampon, 400);
}
