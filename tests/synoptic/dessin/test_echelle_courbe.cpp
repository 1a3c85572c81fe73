/*
 * Tests the curve-scale helpers. cadre_de_courbe derives a plot area and a too-small flag from the
 * corners and the curve type. echelle_de_courbe turns that area and a full-scale value into a y
 * mapping. lit_libelle_auto and lit_libelle_pc read the settings of auto and percent curves.
 * replie_abscisse folds a growing x back into the plot, and pas_automatique picks grid steps.
 */
#include "synoptic/dessin/echelle_courbe.h"

#include <gtest/gtest.h>

namespace {

TEST(EchelleCourbe, PlotAreaAndMinimumSize) {
  struct {
    int type, w, h;
    bool bande;
    int pw, ph;
    bool trop_petite;
  } cas[] = {
      {COURBE_U, 40, 100, false, 0, 90, true},      // no room right of the label margin
      {COURBE_AUTO, 140, 100, false, 90, 90, true},  // 100 pixels needed for the 100-pixel step
      {COURBE_UG, 250, 110, false, 200, 100, false},
      {COURBE_U, 100, 29, false, 50, 19, true},
      {COURBE_PC, 200, 100, true, 200, 80, false},  // the 20-pixel time band
      {COURBE_PC, 200, 100, false, 200, 100, false},
  };
  for (const auto& c : cas) {
    // The corners start at 10,20, so each case's w and h are the object's size: a 100 by 29
    // CURVE_U keeps 50 by 19 after its margins.
    const cadre_courbe k = cadre_de_courbe(c.type, 10, 20, 10 + c.w, 20 + c.h, c.bande);
    EXPECT_EQ(k.pw, c.pw) << c.type << " " << c.w;
    EXPECT_EQ(k.ph, c.ph) << c.type << " " << c.w;
    EXPECT_EQ(k.trop_petite, c.trop_petite) << c.type << " " << c.w;
  }
}

TEST(EchelleCourbe, AbscissaFoldsIntoTheLastStep) {
  // An x at or past the width drops by whole steps until it is below it: 250 - 2×50 = 150 and 1234
  // - 10×100 = 234. An x already inside stays.
  EXPECT_EQ(replie_abscisse(210, 200, 50), 160);
  EXPECT_EQ(replie_abscisse(215, 200, 50), 165);
  EXPECT_EQ(replie_abscisse(249, 200, 50), 199);
  EXPECT_EQ(replie_abscisse(250, 200, 50), 150);
  EXPECT_EQ(replie_abscisse(199, 200, 50), 199);
  EXPECT_EQ(replie_abscisse(1234, 300, 100), 234);
}

TEST(EchelleCourbe, AutomaticStepKeepsLinesEighteenPixelsApart) {
  // The smallest step whose lines are at least 18 pixels apart. For 100 over 100 pixels, a step of
  // 10 gives 10 pixels and a step of 20 gives 20, so 20 is chosen.
  EXPECT_DOUBLE_EQ(pas_automatique(100, 100), 20);
  EXPECT_DOUBLE_EQ(pas_automatique(1000, 100), 200);
  EXPECT_DOUBLE_EQ(pas_automatique(1, 180), 0.1);
  EXPECT_DOUBLE_EQ(pas_automatique(0.01, 100), 0.002);
  // An enormous range ends on a step, it does not loop for ever.
  EXPECT_GT(pas_automatique(1e300, 100), 1e290);
}

TEST(EchelleCourbe, LabelsOfAutoAndPercentCurves) {
  // Fields are max/min/divisions. Missing fields give 0, and a max that cannot be read leaves both
  // max and min at 0.
  libelle_auto a = lit_libelle_auto("100/-100/4");
  EXPECT_EQ(a.max, 100);
  EXPECT_EQ(a.min, -100);
  EXPECT_EQ(a.divisions, 4);
  a = lit_libelle_auto("50.5");
  EXPECT_EQ(a.max, 50.5);
  EXPECT_EQ(a.min, 0);
  EXPECT_EQ(a.divisions, 0);
  a = lit_libelle_auto("abc/1/2");
  EXPECT_EQ(a.max, 0);
  EXPECT_EQ(a.min, 0);

  // Divisions/mode; divisions of 0, below 0 or absent fall back to 4.
  libelle_pc p = lit_libelle_pc("5/1");
  EXPECT_EQ(p.divisions, 5);
  EXPECT_EQ(p.mode, 1);
  p = lit_libelle_pc("0");
  EXPECT_EQ(p.divisions, 4);
  EXPECT_EQ(p.mode, 0);
  p = lit_libelle_pc("-3/1");
  EXPECT_EQ(p.divisions, 4);
  EXPECT_EQ(lit_libelle_pc("").divisions, 4);
}

TEST(EchelleCourbe, ValuesToY) {
  // A CURVE_U 100 high from y 10: full scale 50.
  const cadre_courbe c = cadre_de_courbe(COURBE_U, 0, 0, 200, 110, false);
  echelle_courbe e = echelle_de_courbe(COURBE_U, c, 50.0f, {});
  EXPECT_EQ(e.y(0), 110);
  // 110 - 25×100/50 = 60.
  EXPECT_EQ(e.y(25), 60);
  EXPECT_EQ(e.y(80), 10);   // above the scale: the top
  EXPECT_EQ(e.y(-10), 130);  // below: outside the plot
  e = echelle_de_courbe(COURBE_U, c, 10.5f, {});
  // 110 - 100/10.5×10 is 14.76, which truncates to 14, while a real 11 clamps to the top.
  EXPECT_EQ(e.y(11, true), int(110 - 100 / 10.5 * 10));  // an integer sample stops at trunc(ymax)
  EXPECT_EQ(e.y(11), 10);

  const cadre_courbe b = cadre_de_courbe(COURBE_B, 0, 0, 200, 110, false);
  // A CURVE_B is centred: yb0 sits at 60, half way down, and -1 and 1 reach the bottom and the
  // top.
  e = echelle_de_courbe(COURBE_B, b, 0.5f, {});  // a scale below 1 counts as 1
  EXPECT_EQ(e.yb0, 60);
  EXPECT_EQ(e.y(-1), 110);
  EXPECT_EQ(e.y(1), 10);

  // The label gives a range of -100 to 100 over 100 pixels, so 0 maps to 60; values outside the
  // range clamp to the edges.
  e = echelle_de_courbe(COURBE_AUTO, c, 1000, lit_libelle_auto("100/-100/4"));
  EXPECT_EQ(e.y(-100), 110);
  EXPECT_EQ(e.y(0), 60);
  EXPECT_EQ(e.y(-500), 110);  // held on the bottom edge
  EXPECT_EQ(e.y(500), 10);
  // A max equal to its min leaves no range, so the scale is marked not valid.
  EXPECT_FALSE(echelle_de_courbe(COURBE_AUTO, c, 1000, lit_libelle_auto("5/5")).valide);

  // Percent over a 100-high plot from y 0: 50 maps to y 50, and -20 and 150 clamp.
  e = echelle_de_courbe(COURBE_PC, cadre_de_courbe(COURBE_PC, 0, 0, 200, 100, false), 1000, {});
  EXPECT_EQ(e.y(50), 50);
  EXPECT_EQ(e.y(-20), 100);
  EXPECT_EQ(e.y(150), 0);
}

}  // namespace
