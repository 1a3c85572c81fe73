/*
 * Draws tanks, tilted vessels and mobiles on a 240 × 160 test canvas with the routines registered
 * by enregistre_dessin_cuves_mobiles, and compares chosen pixels with expected colours. Each case
 * builds an objet_ima_dyn with objet_essai. It sets the level directly with valeur_1, or through
 * operands evaluated by etat_objet. It then draws the object and passes the expected pixels to
 * verifie. Tilted tanks are prepared by geometrie_cuve_inclinee and are given a pivot. The
 * canvas's edit flag decides whether the pivot mark is drawn.
 */
#include "synoptic/fenetres/dessin_cuves_mobiles.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/text_codec.h"
#include "synoptic/animation/etat_objet.h"
#include "synoptic/rendu/prepare_objet.h"
#include "tests/synoptic/fenetres/dessin_essai.h"

namespace {

// One point to check and the colour it must have.
struct pixel_attendu {
  int x, y;
  uint32_t couleur;
};

struct toile_cuves : toile_essai {
  // Registration runs in the constructor, so every canvas draws these types; the edit flag
  // defaults to true.
  explicit toile_cuves(bool edition = true) : toile_essai(240, 160, edition) { enregistre_dessin_cuves_mobiles(); }
};

// Checks every point, even after a mismatch, and names the case and coordinates in each failure.
void verifie(const toile_essai& p, std::initializer_list<pixel_attendu> pixels, const std::string& cas) {
  for (const auto& a : pixels)
    EXPECT_EQ(p.px(a.x, a.y), a.couleur) << cas << " at (" << a.x << "," << a.y << ")";
}

void libelle(objet_ima_dyn& o, const char* texte) {
  // The label is stored both as UTF-16, converted from code page 1252, and as the raw text, so the
  // two forms agree.
  o.libelle(platform::cp1252_to_utf16(texte));
  o.texte(texte);
}

// Each case gives a type, corner B and level, with corner A fixed at (10, 10); type 600 at level
// 50 in 10..110 fills to about y 60, so (60, 85) is red and (60, 35) white.
TEST(DessinCuvesMobiles, TanksFillToTheirLevel) {
  struct {
    int type, xb, yb;
    float niveau;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {600, 110, 110, 50, {{60, 85, rouge}, {60, 35, blanc}, {110, 40, noir}, {10, 40, noir}, {60, 60, noir}}, "T1 half"},
      {600, 110, 110, 0, {{60, 100, blanc}, {60, 110, noir}}, "T1 empty"},
      {600, 110, 110, 100, {{60, 20, rouge}, {60, 105, rouge}}, "T1 full"},
      {602, 110, 110, 50, {{60, 95, rouge}, {45, 70, rouge}, {30, 90, blanc}, {90, 90, blanc}}, "T3 half, a V"},
      {601, 110, 110, 100, {{60, 100, rouge}, {20, 100, blanc}, {15, 20, rouge}}, "T2 full, tapered"},
      {603, 110, 60, 50, {{35, 35, rouge}, {85, 35, blanc}, {110, 35, blanc}}, "lying half, open right"},
      {603, 110, 60, 0, {{11, 35, noir}, {12, 35, blanc}}, "lying empty keeps a strip"},
      {605, 110, 90, 100, {{100, 50, rouge}, {15, 15, blanc}, {15, 50, rouge}}, "lying pointed full"},
  };
  // A fresh canvas for each case, so pixels left by one case cannot satisfy the next.
  for (const auto& c : cas) {
    toile_cuves p;
    objet_ima_dyn o = objet_essai(c.type, 10, 10, c.xb, c.yb);
    o.valeur_1(c.niveau);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
}

// With no label the top stays open and only the corner pixel at (10, 10) is set; a label starting
// with | closes the open side with a bar.
TEST(DessinCuvesMobiles, TheBarClosesTheOpenSideAndTheCornerPixelFollowsThePen) {
  toile_cuves p;
  objet_ima_dyn o = objet_essai(600, 10, 10, 110, 110);
  o.valeur_1(0);
  p.dessine(o);
  EXPECT_EQ(p.px(60, 10), blanc) << "open top";
  EXPECT_EQ(p.px(10, 10), noir) << "the corner the polyline leaves out";
  libelle(o, "|T1");
  p.dessine(o);
  EXPECT_EQ(p.px(60, 10), noir) << "closed top";

  toile_cuves q;
  // Type 604 lies on its side, so the bar closes its right edge at x 110.
  objet_ima_dyn l = objet_essai(604, 10, 10, 110, 60);
  libelle(l, "|");
  l.valeur_1(0);
  q.dessine(l);
  EXPECT_EQ(q.px(110, 35), noir) << "a lying tank closes its right side";

  toile_cuves r;
  // Line style 5 draws no pen, and with it the corner pixel disappears too.
  objet_ima_dyn s = objet_essai(600, 10, 10, 110, 110);
  s.style_trait(5);
  s.valeur_1(0);
  r.dessine(s);
  EXPECT_EQ(r.px(10, 10), blanc) << "no pen, no corner pixel";
}

// The level through the animation: height 30, 60 or 90 of a maximum of 120
// over the thresholds 40, 80, 100.
TEST(DessinCuvesMobiles, AnimatedTankLevelAndColour) {
  // Heights of 30, 60 and 90 out of 120 fill a quarter, a half and three quarters of the 100-pixel
  // tank: tops at 110 − 25 = 85, 60 and 35, coloured by the band each height falls in.
  struct {
    float hauteur;
    int y_liquide;
    uint32_t couleur;
  } cas[] = {{30, 85, vert}, {60, 60, bleu}, {90, 35, jaune}};
  for (const auto& c : cas) {
    toile_cuves p;
    objet_ima_dyn o = objet_essai(600, 10, 10, 110, 110);
    o.options(1);
    variable_reelle(o, 0, c.hauteur);
    variable_reelle(o, 1, 40);
    variable_reelle(o, 2, 80);
    variable_reelle(o, 3, 100);
    variable_reelle(o, 4, 120);
    contexte_animation x;
    x.etat = static_cast<etat_run>(1);
    etat_objet(x, o);
    p.dessine(o);
    // Two pixels below the computed top must be liquid and three above must be white, which leaves
    // room for rounding.
    EXPECT_EQ(p.px(60, c.y_liquide + 2), c.couleur) << c.hauteur;
    EXPECT_EQ(p.px(60, c.y_liquide - 3), blanc) << c.hauteur;
  }
}

// A 100 x 80 tilted tank at (20, 20) with walls leaning by 20 degrees.
objet_ima_dyn cuve_inclinee(float volume, int angle_forme = 20, int rotation = 0, float volume_max = 100) {
  // Operands 0, 1, 2 and 4 receive volume, form angle, rotation and maximum volume;
  // geometrie_cuve_inclinee then prepares the object from the same angle and maximum, and the
  // pivot is put at the box centre (70, 60).
  objet_ima_dyn o = objet_essai(606, 20, 20, 120, 100);
  variable_reelle(o, 0, volume);
  variable_reelle(o, 1, static_cast<float>(angle_forme));
  variable_reelle(o, 2, static_cast<float>(rotation));
  variable_reelle(o, 4, volume_max);
  geometrie_cuve_inclinee(o, static_cast<float>(angle_forme), volume_max);
  o.centre_x(70);
  o.centre_y(60);
  return o;
}

TEST(DessinCuvesMobiles, TiltedTankVolumeAndTurn) {
  struct {
    float volume;
    int rotation;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {50, 0, {{70, 80, rouge}, {70, 45, blanc}, {20, 21, noir}, {22, 90, blanc}}, "half, upright"},
      {0, 0, {{70, 80, blanc}, {70, 100, noir}}, "empty"},
      {100, 0, {{70, 25, rouge}, {50, 95, rouge}}, "full"},
      // Turned a quarter counter-clockwise about (70, 60): the open top faces left.
      {50, 90, {{100, 60, rouge}, {45, 60, blanc}, {110, 60, noir}}, "half, turned"},
  };
  for (const auto& c : cas) {
    // A run canvas draws no pivot mark at (70, 60).
    toile_cuves p(false);
    objet_ima_dyn o = cuve_inclinee(c.volume, 20, c.rotation);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
}

TEST(DessinCuvesMobiles, TiltedTankWithoutAngleOrMaximumDrawsItsOutline) {
  toile_cuves p(false);
  // A form angle of 0 gives vertical walls: black at x 20 and 120, and no liquid at (70, 80).
  objet_ima_dyn o = cuve_inclinee(50, 0);
  o.valeur_1(50);  // the preview values of a still object
  o.valeur_2(10);
  p.dessine(o);
  verifie(p, {{20, 60, noir}, {120, 60, noir}, {70, 100, noir}, {70, 80, blanc}}, "no form angle: vertical walls");

  toile_cuves q(false);
  // A maximum volume of 0 leaves only the outline, even with volume 50.
  objet_ima_dyn m = cuve_inclinee(50, 20, 0, 0);
  m.valeur_1(50);
  m.valeur_2(10);
  m.valeur_3(100);
  q.dessine(m);
  verifie(q, {{70, 80, blanc}, {70, 100, noir}}, "no maximum volume");
}

TEST(DessinCuvesMobiles, TiltedTankMirroredOversizedAndLevelsWithoutNumber) {
  // Drawn from B to A the vessel stands on its head within the same corners.
  toile_cuves p(false);
  objet_ima_dyn o = cuve_inclinee(50);
  // Swapping A and B flips the vessel: its bottom is drawn at y 20 and the liquid lies near the
  // top, at (70, 40).
  o.xa(120), o.ya(100), o.xb(20), o.yb(20);
  p.dessine(o);
  verifie(p, {{70, 20, noir}, {70, 100, blanc}, {120, 99, noir}, {20, 21, blanc}, {70, 40, rouge}}, "upside down");

  // A vessel of 5000 x 5000 pixels standing off the page's corner; the pivot shows while editing.
  toile_cuves q(true);
  // A 5000-pixel box with its pivot at (50, 50): only the part on the page is drawn, and the edit
  // canvas shows the pivot mark at (47, 50).
  objet_ima_dyn g = objet_essai(606, 0, 0, 5000, 5000);
  g.centre_x(50);
  g.centre_y(50);
  q.dessine(g);
  EXPECT_EQ(q.px(47, 50), noir);
  EXPECT_EQ(q.px(100, 100), blanc);

  toile_cuves r;
  objet_ima_dyn n = objet_essai(600, 10, 10, 110, 110);
  // A NaN level is drawn as an empty tank.
  n.valeur_1(std::numeric_limits<float>::quiet_NaN());
  r.dessine(n);
  verifie(r, {{60, 100, blanc}, {60, 110, noir}}, "a level that is no number");
}

// A tilted tank wider than a bitmap may be is drawn where it reaches the page,
// mirrored or not.
TEST(DessinCuvesMobiles, TiltedTankFarLargerThanThePageShowsItsPart) {
  for (bool miroir : {false, true}) {
    toile_cuves p(false);
    // About 5000 pixels wide: only the left end reaches the page, and the points checked are the
    // same whether mirrored or not.
    objet_ima_dyn o = objet_essai(606, 20, 20, 5020, 100);
    variable_reelle(o, 0, 50);
    variable_reelle(o, 1, 20);
    variable_reelle(o, 2, 0);
    variable_reelle(o, 4, 100);
    geometrie_cuve_inclinee(o, 20, 100);
    // Mirroring swaps only the x corners; the y corners stay 20 and 100.
    if (miroir) o.xa(5020), o.xb(20);
    o.centre_x(70);
    o.centre_y(60);
    p.dessine(o);
    verifie(p, {{20, 21, noir}, {70, 95, rouge}, {70, 30, blanc}, {10, 60, blanc}}, miroir ? "mirrored" : "upright");
  }
}

TEST(DessinCuvesMobiles, TiltedTankPivotShowsOnlyWhileEditing) {
  toile_cuves edition(true);
  objet_ima_dyn o = cuve_inclinee(0);
  // Pivot at (70, 30): the edit canvas draws black at 67 and red at 70, and the run canvas draws
  // neither.
  o.centre_y(30);
  edition.dessine(o);
  EXPECT_EQ(edition.px(67, 30), noir);
  EXPECT_EQ(edition.px(70, 30), rouge);

  toile_cuves run(false);
  run.dessine(o);
  EXPECT_EQ(run.px(67, 30), blanc);
  EXPECT_EQ(run.px(70, 30), blanc);
}

// The animation moves a mobile by its first two variables and sets its level.
TEST(DessinCuvesMobiles, AnimatedMobileMovesAndFills) {
  toile_cuves p;
  objet_ima_dyn o = objet_essai(900, 10, 10, 110, 50);
  o.options(1);
  for (int k = 0; k < 2; ++k) {
    // Operands 0 and 1 become decimal constants, and they give the move in x and y.
    o.variable(k).masque(2);
    o.variable(k).type(K_CONST_DEC);
    o.variable(k).modificateur(0);
  }
  o.variable(0).valeur(100);
  // A y operand of −80 moves the mobile 80 pixels down: box 10..110 × 10..50 ends at 110..210 ×
  // 90..130.
  o.variable(1).valeur(-80);
  // A level of 25 in 100 fills a quarter of the 100-pixel width, up to x 135, so (120, 110) is
  // filled and (160, 110) shows the empty colour.
  variable_reelle(o, 2, 25);
  variable_reelle(o, 3, 50);
  variable_reelle(o, 4, 100);
  contexte_animation x;
  x.etat = static_cast<etat_run>(1);
  etat_objet(x, o);
  p.dessine(o);
  verifie(p, {{120, 110, vert}, {160, 110, cyan}, {60, 30, blanc}}, "moved by (100, 80), a quarter full");
}

TEST(DessinCuvesMobiles, MobilesByTheirLevel) {
  struct {
    int type, xa, ya, xb, yb;
    float niveau;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {900, 10, 10, 110, 50, 50, {{35, 30, rouge}, {85, 30, cyan}}, "bar half"},
      {900, 10, 10, 110, 50, -30, {{95, 30, rouge}, {50, 30, cyan}}, "bar negative, from the right"},
      {900, 10, 10, 110, 50, 100, {{105, 30, rouge}, {15, 30, rouge}}, "bar full"},
      {902, 10, 10, 50, 110, 40, {{30, 90, rouge}, {30, 40, cyan}}, "vertical bar"},
      {902, 50, 10, 10, 110, 40, {{30, 90, rouge}, {30, 40, cyan}}, "vertical bar mirrored"},
      {902, 10, 10, 50, 110, 0, {{30, 100, cyan}, {30, 20, cyan}}, "vertical bar empty"},
      {901, 10, 10, 60, 70, 50, {{35, 50, rouge}, {35, 25, blanc}, {25, 65, blanc}}, "wagon half"},
      {901, 10, 10, 60, 70, 0, {{35, 50, blanc}, {35, 60, noir}}, "wagon empty"},
      {903, 10, 10, 110, 110, 0, {{60, 80, rouge}, {15, 20, blanc}}, "triangle up"},
      {904, 10, 10, 110, 110, 0, {{60, 60, rouge}, {14, 14, blanc}}, "ellipse"},
      {905, 10, 10, 110, 60, 0, {{50, 40, rouge}, {50, 20, rouge}, {90, 20, blanc}, {40, 55, blanc}, {40, 45, blanc}},
       "car"},
      {906, 10, 10, 110, 110, 0, {{30, 60, rouge}, {100, 20, blanc}}, "triangle right"},
  };
  for (const auto& c : cas) {
    toile_cuves p;
    objet_ima_dyn o = objet_essai(c.type, c.xa, c.ya, c.xb, c.yb);
    o.valeur_1(c.niveau);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
}

}  // namespace
