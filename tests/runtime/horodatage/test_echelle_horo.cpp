/*
 * Tests the chart scaling of the time-stamp viewer. It covers the time step chosen for a span, and
 * the value step and print format chosen for a range. It also covers calcule_echelle, which
 * narrows a zoom window to the records inside it, takes the scaled values of visible channels,
 * bounds them by the thresholds and sizes the axes in pixels.
 */
#include "runtime/horodatage/echelle_horo.h"

#include <gtest/gtest.h>

#include "tests/runtime/fichier_test_hvs.h"

#include "platform/bytes.h"

namespace {


// A channel carrying only a symbol and the three fields the scaling reads.
voie_hvs voie(bool visible, bool reel, float echelle) {
  voie_hvs v;
  v.symbole("V");
  v.visible(visible ? 1 : 0);
  v.reel(reel ? 1 : 0);
  v.echelle(echelle);
  return v;
}

}  // namespace

TEST(EchelleHoro, TimeStepIsTheFirstOfTheTableWhose24DivisionsCoverTheSpan) {
  const struct {
    uint32_t etendue, pas;
  } cas[] = {{0, 1},          {24, 1},          {25, 2},          {240, 10},        {241, 20},
             {2400, 100},     {2401, 150},      {24000, 1000},    {24001, 1500},    {240000, 10000},
             {240001, 15000}, {1440000, 60000}, {1440001, 90000}, {14400000, 600000}, {14400001, 900000},
             {86400000, 3600000}};
  // Each span maps to the first step s with 24 x s >= span: a span of 24 fits step 1 and 25 needs
  // 2, 2400 fits 100 and 2401 needs 150.
  for (const auto& c : cas) EXPECT_EQ(pas_temps_pour(c.etendue), c.pas) << c.etendue;
}

TEST(EchelleHoro, ValueStepCutsTheRangeInAtMost20Point5) {
  const struct {
    float plage, pas;
  } cas[] = {{0.0f, 0.001f}, {0.02f, 0.001f}, {0.03f, 0.002f}, {0.05f, 0.0025f}, {0.1f, 0.005f},
             {1.0f, 0.05f},  {2.0f, 0.1f},    {100.0f, 5.0f},  {2000.0f, 100.0f}};
  // Steps follow 1, 2, 2.5, 5 times a power of ten: a range of 0.02 takes 0.001 for 20 divisions,
  // while 0.03 would need 30, so it takes 0.002 for 15.
  for (const auto& c : cas) EXPECT_NEAR(pas_valeur_pour(c.plage), c.pas, c.pas * 1e-4) << c.plage;
  EXPECT_GT(pas_valeur_pour(3.0e38f), 1e37f) << "an enormous range still ends";
  // Fewer decimals as the step grows: 0.05 prints with three, 50 with none.
  EXPECT_STREQ(format_valeur(0.05f), "%.3f");
  EXPECT_STREQ(format_valeur(0.5f), "%.2f");
  EXPECT_STREQ(format_valeur(5.0f), "%.1f");
  EXPECT_STREQ(format_valeur(50.0f), "%.0f");
}

// The axes of a window: the records inside it, the scaled and bounded values,
// the rounded minimum and the pixels per division of a 1250 x 660 chart.
TEST(EchelleHoro, AxesOfAWindowFromItsRecords) {
  const std::vector<voie_hvs> voies{voie(true, false, 1.0f), voie(true, true, 2.0f), voie(false, false, 1.0f)};
  const std::vector<enreg_hvs> e{enreg_essai(0, 900, 50),   enreg_essai(0, 1000, 10), enreg_essai(1, 1500, platform::float_bits(4.5f)),
                                 enreg_essai(2, 2000, 999), enreg_essai(0, 3000, 20), enreg_essai(0, 9000, 70)};
  // A window from 1000 to 3400 over records 0 to 5.
  zoom_horo z{1000, 3400, 0, static_cast<int32_t>(e.size())};
  echelle_trace s;
  // Thresholds of plus and minus one billion leave the values unbounded.
  calcule_echelle(e, voies, -1000000000, 1000000000, 1250, 660, z, s);
  EXPECT_TRUE(s.donnees);
  EXPECT_EQ(s.pas_temps, 100u);
  EXPECT_EQ(z.fin, 3400u);
  EXPECT_EQ(z.premier, 1) << "the record before the window is skipped";
  EXPECT_EQ(z.fin_index, 5) << "the record after the window ends it";
  // Matches the records at 1000 and 3000, the first and last inside the window; 2000 over 24
  // divisions gives the 100 step.
  EXPECT_EQ(s.etendue, 2000u);
  // Values 10, 9 (4.5 x 2), 20: the hidden channel's 999 does not count.
  EXPECT_FLOAT_EQ(s.pas_valeur, 1.0f);
  EXPECT_FLOAT_EQ(s.minimum, 9.0f);
  EXPECT_FLOAT_EQ(s.maximum, 29.0f);
  // A step of 1 from the rounded minimum 9 over 20 divisions gives a range of 20 and a maximum of
  // 29.
  EXPECT_FLOAT_EQ(s.plage, 20.0f);
  // 1200 px over 24 divisions gives 50 px; 540 px over 20 divisions gives 27 px.
  EXPECT_EQ(s.px_temps, 50);
  EXPECT_EQ(s.px_valeur, 27);
  EXPECT_EQ(s.largeur_axe, 1200);
  EXPECT_EQ(s.hauteur_axe, 540);

  // The thresholds bound the range.
  zoom_horo z2{1000, 3400, 0, static_cast<int32_t>(e.size())};
  calcule_echelle(e, voies, 12, 15, 1250, 660, z2, s);
  // Values clamped to 12..15 give a range of 3; a step of 0.1 would need 30 divisions, so the step
  // is 0.2.
  EXPECT_FLOAT_EQ(s.pas_valeur, 0.2f);
  EXPECT_NEAR(s.minimum, 12.0f, 1e-4);

  // A window without a record of a visible channel has no data.
  zoom_horo vide{4000, 5000, 0, static_cast<int32_t>(e.size())};
  calcule_echelle(e, voies, -1000000000, 1000000000, 1250, 660, vide, s);
  // No record falls between 4000 and 5000.
  EXPECT_FALSE(s.donnees);
}
