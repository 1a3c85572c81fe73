#include "runtime/horodatage/parametres_horo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "tests/locale_francaise.h"

namespace {

constexpr uint32_t BLEU = 0xFF0000, ROUGE = 0x0000FF;

std::array<uint32_t, 32> palette() {
  std::array<uint32_t, 32> p{};
  for (uint32_t i = 0; i < 16; ++i) p[i] = i * 0x111111;
  p[9] = BLEU;
  p[12] = ROUGE;
  for (uint32_t i = 16; i < 32; ++i) p[i] = 0x010203 * i;
  return p;
}

std::vector<voie_hvs> voies(std::initializer_list<const char*> symboles) {
  std::vector<voie_hvs> v;
  for (const char* s : symboles) {
    voie_hvs c;
    c.symbole(s);
    c.echelle(1.0f);
    c.couleur(0x123456);
    v.push_back(c);
  }
  return v;
}

}  // namespace

// What a chart writes it reads back: switches, thresholds, the visible channels
// with their scale and colour; a colour outside the palette comes back black.
TEST(ParametresHoro, WrittenSettingsReadBackTheSame) {
  const auto pal = palette();
  parametres_horo p;
  p.temps_reel = false;
  p.points_seuls = p.gros_stylo = true;
  p.grille = false;
  p.moyenne = 25;
  p.extremas = p.inflexions = p.barre_verticale = p.barre_horizontale = 1;
  p.seuil_haut = 1500;
  p.seuil_bas = -20;
  auto v = voies({"NIVEAU", "DEBIT", "MARCHE"});
  v[0].visible(1);
  v[0].couleur(ROUGE);
  v[0].echelle(2.5f);
  v[2].visible(1);  // its colour is not in the palette
  const std::string texte = texte_parametres(p, v, pal);
  EXPECT_EQ(texte,
            "Chrono.DisplayPoint=1\nChrono.LargePen=1\nChrono.MeanValue=25\nChrono.Grid=0\nChrono.Bar.Vertical=1\n"
            "Chrono.Bar.Horizontal=1\nChrono.Inflexion=1\nChrono.Extrema=1\nChrono.Threshold.High=1500\n"
            "Chrono.Threshold.Low=-20\nChrono.Var=NIVEAU 2.500 12\nChrono.Var=MARCHE 1.000 0\n");

  parametres_horo lu;
  auto w = voies({"NIVEAU", "DEBIT", "MARCHE"});
  w[1].visible(1);
  lit_parametres(texte, lu, w, pal, BLEU);
  EXPECT_FALSE(lu.temps_reel);
  EXPECT_TRUE(lu.points_seuls && lu.gros_stylo);
  EXPECT_FALSE(lu.grille);
  EXPECT_EQ(lu.moyenne, 25);
  EXPECT_EQ(lu.extremas + lu.inflexions + lu.barre_verticale + lu.barre_horizontale, 4);
  EXPECT_EQ(lu.seuil_haut, 1500);
  EXPECT_EQ(lu.seuil_bas, -20);
  EXPECT_EQ(w[0].visible(), 1);
  EXPECT_EQ(w[0].couleur(), ROUGE);
  EXPECT_FLOAT_EQ(w[0].echelle(), 2.5f);
  EXPECT_EQ(w[1].visible(), 0) << "every channel is hidden first";
  EXPECT_EQ(w[2].couleur(), pal[0]);
  EXPECT_EQ(texte_parametres(lu, w, pal), texte_parametres(p, w, pal));
}

TEST(ParametresHoro, ReadingFollowsTheKeysAsTheyAreFound) {
  const auto pal = palette();
  parametres_horo p;
  p.seuil_haut = 77;
  auto v = voies({"A", "B"});
  // No real time line turns it off; no grid line leaves the grid on; no channel
  // named shows channel 0 in blue; thresholds not read keep their values.
  lit_parametres("Chrono.LargePen=0\n", p, v, pal, BLEU);
  EXPECT_FALSE(p.temps_reel);
  EXPECT_TRUE(p.grille);
  EXPECT_EQ(p.seuil_haut, 77);
  EXPECT_EQ(v[0].visible(), 1);
  EXPECT_EQ(v[0].couleur(), BLEU);
  EXPECT_EQ(v[1].visible(), 0);

  // Any case, anything before the key; the number is read at the key's own
  // distance from the line start.
  lit_parametres("chrono.meanvalue=25\r\n", p, v, pal, BLEU);
  EXPECT_EQ(p.moyenne, 25);
  lit_parametres("  Chrono.MeanValue=25\n", p, v, pal, BLEU);
  EXPECT_EQ(p.moyenne, 0) << "read from the 17th character of the line: \"e=25\"";
}

// Every width is bounded: a symbol longer than a channel's names none, an index
// outside the palette is 0, numbers beyond 32 bits stop at the limit, a mean-value
// count at 100, an endless line is cut.
TEST(ParametresHoro, WidthsAreBounded) {
  const auto pal = palette();
  parametres_horo p;
  auto v = voies({"ABCDEFGHIJKLMNOPQRSTUVWXYZ012", "B"});
  const std::string long_symbole(5000, 'S');
  lit_parametres("Chrono.Var=" + long_symbole + " 1.0 3\nChrono.Var=B nan 999\nChrono.Var=ABCDEFGHIJKLMNOPQRSTUVWXYZ012 3 -4\n"
                 "Chrono.Threshold.High=99999999999999999999\nChrono.Threshold.Low=-99999999999999\n"
                 "Chrono.MeanValue=1000\n" + std::string(100000, 'x') + "Chrono.Grid=0\n",
                 p, v, pal, BLEU);
  EXPECT_EQ(v[1].visible(), 1);
  EXPECT_FLOAT_EQ(v[1].echelle(), 1.0f) << "a scale that is no number is 1";
  EXPECT_EQ(v[1].couleur(), pal[0]);
  EXPECT_EQ(v[0].visible(), 1) << "a 29-character symbol is a channel's";
  EXPECT_EQ(v[0].couleur(), pal[0]);
  EXPECT_EQ(p.seuil_haut, INT32_MAX);
  EXPECT_EQ(p.seuil_bas, INT32_MIN);
  EXPECT_EQ(p.moyenne, 100);
  EXPECT_TRUE(p.grille) << "the key beyond the first 255 characters of a line is not seen";
}

// The file is the same on every desktop: a scale is written with a point under a
// decimal-comma locale too, and both forms read back whatever the locale (files
// written so far under a French desktop hold "1,500").
TEST(ParametresHoro, ScalesDoNotFollowTheProcessLocale) {
  const auto pal = palette();
  parametres_horo p;
  auto w = voies({"NIVEAU", "DEBIT"});
  for (const char* texte : {"Chrono.Var=NIVEAU 1.500 12\n", "Chrono.Var=NIVEAU 1,500 12\n"}) {
    SCOPED_TRACE(texte);
    lit_parametres(texte, p, w, pal, BLEU);
    EXPECT_FLOAT_EQ(w[0].echelle(), 1.5f);
    EXPECT_EQ(w[0].couleur(), ROUGE);
  }
  locale_francaise fr;
  if (!fr.active()) GTEST_SKIP() << "no French locale can be made here";
  char virgule[16];
  std::snprintf(virgule, sizeof virgule, "%.1f", 1.5);
  ASSERT_STREQ(virgule, "1,5") << "the process locale is the French one";
  auto v = voies({"NIVEAU", "DEBIT"});
  v[0].visible(1);
  v[0].couleur(ROUGE);
  v[0].echelle(1.5f);
  const std::string texte = texte_parametres(p, v, pal);
  EXPECT_NE(texte.find("Chrono.Var=NIVEAU 1.500 12\n"), std::string::npos) << texte;
  for (const char* lu : {"Chrono.Var=NIVEAU 1.500 12\n", "Chrono.Var=NIVEAU 1,500 12\n"}) {
    SCOPED_TRACE(lu);
    auto x = voies({"NIVEAU", "DEBIT"});
    lit_parametres(lu, p, x, pal, BLEU);
    EXPECT_FLOAT_EQ(x[0].echelle(), 1.5f);
    EXPECT_EQ(x[0].couleur(), ROUGE);
  }
}
