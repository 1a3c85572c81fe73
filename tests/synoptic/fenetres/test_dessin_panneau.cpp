/*
 * Tests for drawing panel objects: lamps, arrows, switches, selectors, gauges, sliders and bar
 * graphs. Each case draws one object on a fresh `toile_essai` and samples pixel colours against
 * the expected ones. The scale objects share `objet_echelle`, which sets their range through
 * variables 1 to 4 and their shown value through `valeur_1`. The last test needs a project
 * fixture, because the symbol it checks comes from the project's variable record.
 */
#include "synoptic/fenetres/dessin_panneau.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/shell/projet_essai.h"
#include "tests/synoptic/fenetres/dessin_essai.h"

namespace {

// One expected colour at one canvas point.
struct pixel_attendu {
  int x, y;
  uint32_t couleur;
};

// Uses EXPECT, so every pixel is checked even after a mismatch, and each failure names the case
// and the coordinates.
void verifie(const toile_essai& p, std::initializer_list<pixel_attendu> pixels, const std::string& cas) {
  for (const auto& a : pixels)
    EXPECT_EQ(p.px(a.x, a.y), a.couleur) << cas << " at (" << a.x << "," << a.y << ")";
}

// A scale object with min 0, the two thresholds and max 100, showing v.
objet_ima_dyn objet_echelle(int type, int w, int h, float t1, float t2, float v, const char* libelle = "000") {
  objet_ima_dyn o = objet_essai(type, 0, 0, w, h);
  format_libelle(o, libelle);
  variable_reelle(o, 1, 0);
  variable_reelle(o, 2, t1);
  variable_reelle(o, 3, t2);
  variable_reelle(o, 4, 100);
  // The shown value is set directly here; no animation step runs.
  o.valeur_1(v);
  return o;
}

// A point of the dial of centre (cx, cy) at `degres` and radius `rayon`.
pixel_attendu sur_cadran(int cx, int cy, double degres, int rayon, uint32_t c) {
  // Converts degrees to radians and subtracts the sine because screen y grows downward. The int
  // casts truncate toward zero: for (80, 80, 170°, 55), cos gives -54.16, so x = 26, and sin gives
  // 9.55, so y = 71.
  double a = degres * 0.017453292519943295;
  return {cx + int(std::cos(a) * rayon), cy - int(std::sin(a) * rayon), c};
}

// `etat` is the fill colour the animation would have left. The quarters that are not lit stay
// grey. Cases with xa > xb or ya > yb check that mirrored corners give the same lit quarters.
TEST(DessinPanneau, LampsLightTheirQuartersInTheStateColour) {
  struct {
    int type, xa, ya, xb, yb;
    uint32_t etat;  // the fill colour the animation left
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {400, 0, 0, 40, 40, rouge, {{20, 4, rouge}, {20, 36, rouge}, {4, 20, gris}, {36, 20, gris}}, "T1 on"},
      {400, 0, 0, 40, 40, vert, {{20, 4, vert}, {20, 36, vert}, {4, 20, gris}}, "T1 off"},
      {401, 0, 0, 40, 40, rouge, {{4, 20, rouge}, {36, 20, rouge}, {20, 4, gris}}, "T2"},
      {401, 40, 0, 0, 40, rouge, {{4, 20, rouge}, {36, 20, rouge}, {20, 4, gris}, {20, 36, gris}}, "T2 mirrored"},
      {400, 0, 40, 40, 0, bleu, {{20, 4, bleu}, {20, 36, bleu}, {4, 20, gris}}, "T1 upside down"},
      {402, 0, 0, 40, 40, rouge, {{20, 20, rouge}, {1, 1, blanc}}, "round on"},
      {402, 0, 0, 40, 40, vert, {{20, 20, vert}, {38, 2, blanc}}, "round off"},
      {410, 0, 0, 60, 60, rouge, {{30, 30, rouge}, {30, 5, gris}, {1, 1, blanc}}, "push button released"},
      {410, 0, 0, 60, 60, jaune, {{30, 30, jaune}, {5, 30, gris}}, "push button pressed"},
  };
  // A new canvas per case keeps earlier drawing from showing in later samples.
  for (const auto& c : cas) {
    toile_essai p;
    objet_ima_dyn o = objet_essai(c.type, c.xa, c.ya, c.xb, c.yb, c.etat);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
}

// The last case swaps xa and xb, so the head ends up at the right end of the object.
TEST(DessinPanneau, ArrowsPointLeftAndUp) {
  struct {
    int type, xa, ya, xb, yb;
    uint32_t etat;
    std::initializer_list<pixel_attendu> pixels;
  } cas[] = {
      // Left: the head's tip at (0, 30), the shaft from x = 30 to 90 between y 20 and 40.
      {403, 0, 0, 90, 60, rouge, {{5, 30, rouge}, {60, 30, rouge}, {60, 10, blanc}, {60, 50, blanc}, {20, 3, blanc}}},
      {403, 0, 0, 90, 60, vert, {{5, 30, vert}, {60, 30, vert}, {60, 20, noir}}},
      // Up: the tip at (30, 0), the shaft from y = 30 to 90 between x 20 and 40.
      {404, 0, 0, 60, 90, rouge, {{30, 5, rouge}, {30, 60, rouge}, {10, 60, blanc}, {50, 60, blanc}}},
      {404, 0, 0, 60, 90, bleu, {{30, 5, bleu}, {20, 60, noir}}},
      // Mirrored left-right, the arrow points right.
      {403, 90, 0, 0, 60, rouge, {{85, 30, rouge}, {30, 30, rouge}, {5, 30 - 15, blanc}}},
  };
  for (const auto& c : cas) {
    toile_essai p;
    objet_ima_dyn o = objet_essai(c.type, c.xa, c.ya, c.xb, c.yb, c.etat);
    p.dessine(o);
    verifie(p, c.pixels, std::to_string(c.type));
  }
}

// For the two-position switch, either variable set alone gives the same lean as the first one set.
// The "right" and "second variable alone" cases expect identical pixels.
TEST(DessinPanneau, SwitchesLeanByTheirTwoVariables) {
  struct {
    int type, v1, v2;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {405, 0, 0, {{14, 14, noir}, {14, 26, rouge}}, "2P left"},
      {405, 1, 0, {{14, 26, noir}, {14, 14, rouge}}, "2P right"},
      {405, 0, 1, {{14, 26, noir}, {14, 14, rouge}}, "2P second variable alone"},
      // Knob (10,20)-(60,80) of a 70 x 80 selector.
      {406, 0, 0, {{35, 25, noir}, {30, 50, rouge}}, "3P up"},
      {406, 1, 0, {{35, 50, noir}, {35, 25, rouge}}, "3P left"},
      {406, 0, 1, {{35, 50, noir}, {30, 50, rouge}}, "3P right"},
      {406, 1, 1, {{30, 50, noir}, {35, 25, rouge}}, "3P middle"},
  };
  for (const auto& c : cas) {
    toile_essai p;
    // The two switch types are drawn at different sizes, so each case's pixel coordinates depend
    // on the type.
    objet_ima_dyn o = c.type == 405 ? objet_essai(405, 0, 0, 40, 40) : objet_essai(406, 0, 0, 70, 80);
    variable_bool(o, 0, c.v1);
    variable_bool(o, 1, c.v2);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
}

// The strip only appears once the object has a label. The ink count covers the top 19 rows.
TEST(DessinPanneau, SelectorLabelStrip) {
  toile_essai p;
  objet_ima_dyn o = objet_essai(406, 0, 0, 70, 80);
  p.dessine(o);
  EXPECT_EQ(p.px(2, 5), blanc) << "no label, no strip";
  o.libelle(u"AUTO");
  o.texte("AUTO");
  p.dessine(o);
  EXPECT_EQ(p.px(2, 2), rouge) << "strip filled with the object brush";
  EXPECT_GT(p.compte(noir, 0, 0, 70, 19), 5) << "label written in the line colour";
  // A hatched brush shows colour 5 in its gaps.
  o.style_fond(3);
  p.dessine(o);
  EXPECT_EQ(p.px(6, 1), noir);
  EXPECT_EQ(p.px(5, 1), gris);
  // A label wider than the object shrinks its font: its ink stays inside.
  toile_essai q;
  objet_ima_dyn l = objet_essai(406, 40, 0, 110, 80);
  l.libelle(u"AUTOMATIC MODE SELECTED");
  l.texte("AUTOMATIC MODE SELECTED");
  q.dessine(l);
  // The object spans x 40 to 110. Black counted left of it or right of it, in the top 20 rows,
  // must be zero, so the shrunk text stays within the object's width.
  EXPECT_EQ(q.compte(noir, 0, 0, 40, 20) + q.compte(noir, 110, 0, 240, 20), 0);
  EXPECT_GT(q.compte(noir, 40, 0, 110, 20), 5);
}

// With min 0, a band that starts at min has zero width. A value of 120 is above max 100, so no
// needle is drawn, and points on the needle's path keep the band colour.
TEST(DessinPanneau, GaugeBandsNeedleAndHub) {
  struct {
    float v, t1;
    bool aiguille;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {50, 30, true,
       {sur_cadran(80, 80, 170, 55, bleu), sur_cadran(80, 80, 100, 55, jaune), sur_cadran(80, 80, 10, 55, cyan),
        {80, 30, noir}, {80, 21, noir}, {50, 75, blanc}, {70, 75, rouge}},
       "value in range"},
      {120, 30, false, {{80, 30, jaune}, {80, 21, jaune}}, "above max: no needle"},
      {50, 0, true, {sur_cadran(80, 80, 170, 55, jaune), {80, 30, noir}}, "t1 at min: no first band"},
  };
  for (const auto& c : cas) {
    toile_essai p;
    objet_ima_dyn o = objet_echelle(407, 160, 80, c.t1, 70, c.v);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
}

TEST(DessinPanneau, GaugeWithValueBox) {
  toile_essai p;
  // Value 25 on 0 to 100 puts the needle at 180 − 0.25 × 180 = 135°. In the previous test, 50
  // gives 90°, straight up through (80, 30).
  objet_ima_dyn o = objet_echelle(408, 160, 120, 30, 70, 25, "00.0-");  // R 60, f 20, C (80, 80)
  p.dessine(o);
  EXPECT_EQ(p.px(20, 90), noir) << "left edge of the value box";
  EXPECT_EQ(p.px(25, 83), rouge) << "inside the value box";
  EXPECT_GT(p.compte(noir, 40, 83, 120, 99), 10) << "the value";
  pixel_attendu needle = sur_cadran(80, 80, 135, 40, noir);
  EXPECT_EQ(p.px(needle.x, needle.y), noir);
}

// The thresholds 25 and 75 split the track into blue, yellow and cyan bands. The slider is
// expected only for values strictly between min and max.
TEST(DessinPanneau, SliderBandsAndSlider) {
  struct {
    float v;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {50, {{40, 30, bleu}, {120, 30, jaune}, {160, 30, cyan}, {100, 30, rouge}, {10, 30, vert}, {190, 30, gris}},
       "slider in the middle"},
      {0, {{100, 30, jaune}, {40, 30, bleu}}, "value at min: no slider"},
      {100, {{100, 30, jaune}, {160, 30, cyan}}, "value at max: no slider"},
  };
  for (const auto& c : cas) {
    toile_essai p;
    objet_ima_dyn o = objet_echelle(409, 200, 80, 25, 75, c.v);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
}

TEST(DessinPanneau, BarGraphAtZeroHalfAndFull) {
  struct {
    float v;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {0, {{10, 10, rouge}, {190, 10, rouge}}, "0 %"},
      {50, {{10, 10, jaune}, {90, 10, jaune}, {110, 10, rouge}, {190, 10, rouge}}, "50 %"},
      {35, {{70, 10, bleu}, {90, 10, rouge}}, "35 %: four segments in colour 2"},
      {100, {{10, 10, gris}, {190, 10, gris}}, "100 %"},
  };
  for (const auto& c : cas) {
    toile_essai p;
    // Only min and max are set here, as variables 1 and 4; the thresholds are left as
    // `objet_essai` gives them.
    objet_ima_dyn o = objet_essai(411, 0, 0, 200, 20);
    variable_reelle(o, 1, 0);
    variable_reelle(o, 4, 100);
    o.valeur_1(c.v);
    o.valeur_2(10);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
  // Taller than wide: fills from the bottom.
  toile_essai p(240, 240);
  objet_ima_dyn o = objet_essai(411, 0, 0, 20, 200);
  variable_reelle(o, 1, 0);
  variable_reelle(o, 4, 100);
  o.valeur_1(50);
  p.dessine(o);
  verifie(p, {{10, 190, jaune}, {10, 110, jaune}, {10, 90, rouge}, {10, 10, rouge}}, "vertical");
}

}  // namespace

namespace {

// The project fixture is needed so that `fiche_projet` has a variable record to name.
class DessinSymbole : public ProjetEssai {};

TEST_F(DessinSymbole, GaugeAndSliderShowTheSymbolOfTheirVariableUnlessTheLabelEndsInMinus) {
  // Each object's variable 0 refers to REEL variable 3, so the drawing can look up the symbol
  // "LEVEL".
  fiche_projet(REEL, 3).symbole("LEVEL");
  struct {
    int type, w, h;
    const char* libelle;
    QRect zone;  // where the symbol goes
    bool montre;
  } cas[] = {
      {408, 160, 120, "00.0", QRect(0, 102, 160, 18), true},
      {408, 160, 120, "00.0-", QRect(0, 102, 160, 18), false},
      {409, 200, 80, "000", QRect(0, 62, 200, 18), true},
      {409, 200, 80, "000-", QRect(0, 62, 200, 18), false},
  };
  for (const auto& c : cas) {
    toile_essai p;
    // The shown value 150 is above max. The test only checks the symbol strip below the dial or
    // track.
    objet_ima_dyn o = objet_echelle(c.type, c.w, c.h, 30, 70, 150, c.libelle);
    o.variable(0).masque(15);
    o.variable(0).type(REEL);
    o.variable(0).valeur(3);
    p.dessine(o);
    // QRect's right() and bottom() are inclusive, so 1 is added to each to give `compte` exclusive
    // bounds.
    int encre = p.compte(noir, c.zone.left(), c.zone.top(), c.zone.right() + 1, c.zone.bottom() + 1);
    EXPECT_EQ(encre > 10, c.montre) << c.type << " " << c.libelle;
  }
}

}  // namespace
