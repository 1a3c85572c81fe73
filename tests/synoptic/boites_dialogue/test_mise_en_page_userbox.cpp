/*
 * Checks the geometry of the dialog box. place_controle bounds a control inside the box's outer
 * size, and place_userbox puts the whole window on the work area from the view origin, the zoom
 * and the object's corners. barre_remplie, dessin_echelle and axe_echelle turn a value and a range
 * into the rectangles and lines of bars and scales. Each test feeds numbers through one function
 * and checks the resulting pixels.
 */
#include "synoptic/boites_dialogue/mise_en_page_userbox.h"

#include <gtest/gtest.h>

namespace {

// Header with a given magique, position and outer size; the position is what place_userbox places.
entete_userbox entete(int16_t magique, int16_t x, int16_t y, int16_t l, int16_t h) {
  entete_userbox e;
  e.magique = magique;
  e.x = x;
  e.y = y;
  e.largeur = l;
  e.hauteur = h;
  return e;
}

TEST(MiseEnPageUserbox, ClientCoordinatesAndTheOuterSizeBoundEachControl) {
  controle_userbox c;
  c.largeur = 0;
  c.hauteur = 200;
  // In a 200 x 150 box this control is expected at (2, 8), widened from 0 to 189 and cut from 200
  // to 108 tall, so its right edge lands at 191 and its bottom at 116.
  EXPECT_EQ(place_controle(c, entete(32151, 0, 0, 200, 150)), (rect_userbox{2, 8, 189, 108}));
  // Page-relative coordinates are kept; the bounds still apply.
  c.x = 10;
  c.y = 30;
  c.largeur = 50;
  c.hauteur = 20;
  EXPECT_EQ(place_controle(c, entete(32150, 0, 0, 200, 150)), (rect_userbox{10, 30, 50, 20}));
  c.largeur = 500;
  // At x 10 a 500-wide control is cut to 181, which again ends at 191, nine short of the outer
  // width.
  EXPECT_EQ(place_controle(c, entete(0, 0, 0, 200, 150)).largeur, 181);
}

TEST(MiseEnPageUserbox, TheWindowGoesBesideItsObjectOnTheWorkArea) {
  // The work area starts at (100, 50) and the view origin (200, 30) is added inside it. The
  // object's corners are (100, 100) and (160, 140), and the box is 200 x 150 in every case.
  cadre_placement p;
  p.zone_x = 100;
  p.zone_y = 50;
  p.zone_largeur = 1000;
  p.zone_hauteur = 700;
  p.vue_x = 200;
  p.vue_y = 30;
  p.zoom = 1.0;
  p.xa = 100;
  p.ya = 100;
  p.xb = 160;
  p.yb = 140;
  p.hauteur_page = 600;
  const struct cas {
    int16_t x, y;
    double zoom;
    int16_t gx, gy;
  } table[] = {
      {50, 60, 1.0, 100 + 250, 50 + 90},
      {50, 60, 0.5, 100 + 225, 50 + 60},
      {-1, -1, 1.0, 100 + 200 + 160 + 20, 50 + 30 + 140 - 75},  // right of the object, centred on its bottom
      {900, 60, 1.0, 100 + 200 + 100 - 200 - 20, 50 + 90},     // no room: left of the object
      {50, 0, 1.0, 100 + 250, 50 + 30},                        // y 0 is the view's top
      {50, 560, 1.0, 100 + 250, 50 + 600 - 150},               // pulled up into the page window
  };
  // An explicit position maps to area + view + position x zoom. At zoom 0.5, (50, 60) gives 100 +
  // 200 + 25 and 50 + 30 + 30.
  for (const cas& c : table) {
    p.zoom = c.zoom;
    // Placed at x 900, the box would end at 1400, past the area's right edge 1100, so it moves
    // left of the object: 100 + 200 + 100 - 200 - 20. At y 560 its bottom 790 passes the page
    // window's 700 (50 + 600 + 50), so it is raised to end at 650.
    const position_userbox r = place_userbox(entete(0, c.x, c.y, 200, 150), p);
    EXPECT_EQ(r.x, c.gx) << c.x << "," << c.y;
    EXPECT_EQ(r.y, c.gy) << c.x << "," << c.y;
  }
  // Centred on an object near the top, it would go above the view: 5 pixels below its top.
  p.zoom = 1.0;
  p.yb = 40;
  // Centred on the bottom 40, the box would start at 50 + 30 + 40 - 75 = 45, above the view's top
  // at 80, so it goes to 85 instead.
  EXPECT_EQ(place_userbox(entete(0, 50, -1, 200, 150), p).y, 50 + 30 + 5);
}

TEST(MiseEnPageUserbox, BarAndScaleOfAnEmptyRangeDrawNoLevel) {
  const rect_userbox r{10, 20, 30, 100};
  // 25 on a 0..100 range fills the lowest quarter of the 100-pixel bar: height 25, top 20 + 100 -
  // 25 = 95.
  EXPECT_EQ(barre_remplie(r, 25.0, 0.0, 100.0), (rect_userbox{10, 95, 30, 25}));
  EXPECT_EQ(barre_remplie(r, 100.0, 0.0, 100.0), (rect_userbox{10, 20, 30, 100}));
  // Below the minimum the height stops at 0 rather than turning negative.
  EXPECT_EQ(barre_remplie(r, -10.0, 0.0, 100.0)->hauteur, 0);
  // An empty range 7..7 gives no bar at all.
  EXPECT_FALSE(barre_remplie(r, 5.0, 7.0, 7.0).has_value());

  // Orientation 0 starts the ticks at the left edge x 10, with labels right of the 31-wide
  // background at x 42. traits[2] sits at 70, halfway up from the bottom at 120.
  const echelle_userbox e = dessin_echelle(r, 0, 25.0, 0.0, 100.0);
  EXPECT_EQ(e.fond, (rect_userbox{10, 5, 31, 131}));
  EXPECT_EQ(e.traits[2].y1, 70);
  EXPECT_EQ(e.traits[3].x1, 10);
  EXPECT_EQ(e.traits[3].x2, 25);
  EXPECT_EQ(e.x_labels, 42);
  // The pointer tip sits at the value's height 95. Its 30-pixel base is centred there, from 80 to
  // 110, on the far side at x 40.
  ASSERT_TRUE(e.pointeur);
  EXPECT_EQ(e.pointe_x, 10);
  EXPECT_EQ(e.pointe_y, 95);
  EXPECT_EQ(e.base_x, 40);
  EXPECT_EQ(e.base_haut, 80);
  EXPECT_EQ(e.base_bas, 110);
  // Orientation 2 mirrors this: labels at x 8 on the left, ticks starting at 25, the tip on the
  // right edge 40 and the base at 10.
  const echelle_userbox g = dessin_echelle(r, 2, 25.0, 0.0, 100.0);
  EXPECT_TRUE(g.labels_a_gauche);
  EXPECT_EQ(g.x_labels, 8);
  EXPECT_EQ(g.fond.largeur, 30);
  EXPECT_EQ(g.traits[3].x1, 25);
  EXPECT_EQ(g.pointe_x, 40);
  EXPECT_EQ(g.base_x, 10);
  // An empty range draws no pointer.
  EXPECT_FALSE(dessin_echelle(r, 0, 25.0, 3.0, 3.0).pointeur);
  // The axis is one pixel wide on the side where the ticks start: x 10 for orientation 0, x 40 for
  // orientation 2.
  EXPECT_EQ(axe_echelle(r, 0), (rect_userbox{10, 20, 1, 100}));
  EXPECT_EQ(axe_echelle(r, 2), (rect_userbox{40, 20, 1, 100}));
}

}  // namespace

// At 1e30 the bar's top rises above the control while its bottom stays at 60 (20 + 40). The test
// adds y and height in 64 bits so the check itself cannot overflow. At -1e30 the bar is empty and
// sits at that bottom.
TEST(MiseEnPageUserbox, AValueFarOutsideTheRangeKeepsTheBarAndPointerInBounds) {
  // A real variable at 1e30 on a 0..100 bar overflowed the bar's top and height.
  const rect_userbox r{10, 20, 30, 40};
  const auto haute = barre_remplie(r, 1e30, -10.5, 1000.25);
  ASSERT_TRUE(haute);
  EXPECT_LT(haute->y, r.y) << "above the maximum, the bar rises past the control's top";
  EXPECT_EQ(int64_t{haute->y} + haute->hauteur, r.y + r.hauteur) << "and keeps its bottom";
  const auto basse = barre_remplie(r, -1e30, 0.0, 100.0);
  ASSERT_TRUE(basse);
  EXPECT_EQ(basse->hauteur, 0);
  EXPECT_EQ(basse->y, r.y + r.hauteur);

  // The pointer's base follows the value off the control: it lies wholly above the control for
  // 1e30 and wholly below it for -1e30.
  const echelle_userbox haut = dessin_echelle(r, 0, 1e30, 0.0, 100.0);
  ASSERT_TRUE(haut.pointeur);
  EXPECT_LT(haut.base_haut, haut.pointe_y);
  EXPECT_LT(haut.base_bas, r.y);
  const echelle_userbox bas = dessin_echelle(r, 0, -1e30, 0.0, 100.0);
  EXPECT_GT(bas.base_haut, r.y + r.hauteur);
  EXPECT_GT(bas.base_bas, bas.pointe_y);
}
