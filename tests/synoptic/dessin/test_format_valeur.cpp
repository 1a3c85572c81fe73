/*
 * Tests format_valeur. format_affichage turns a display label into a printf-like format plus a
 * base or scale in valeur_2, and format_jauge does the same for gauges. texte_valeur prints a
 * value with the derived format. analyse_format and imprime_reel accept a single plain numeric
 * conversion, so any other label is printed as it stands. horloge supplies the fixed clock for
 * time pictures.
 */
#include "synoptic/dessin/format_valeur.h"

#include <gtest/gtest.h>

namespace {

platform::SystemTime horloge() {
  platform::SystemTime t;
  t.year = 2026;
  t.month = 3;
  t.day_of_week = 2;
  t.day = 17;
  return t;
}

struct cas_affichage {
  const char* libelle;
  bool reel;
  const char* format;
  float base;
};

TEST(FormatValeur, LabelsGiveTheirFormats) {
  const cas_affichage cas[] = {
      {"000.00", true, "%3.2f", 0},       {"0000.00", false, "%4.2f", -2},
      {"0000", false, "%04d", 10},        {"16#0000", false, "%04X", 16},
      {"16#00", true, "%02X", 16},        {"2#00000000", false, "00000000", 2},
      {"T#HH:mm:ss", false, "T#HH:mm:ss", 1}, {"t#mm:ss", false, "t#mm:ss", 1},
      {"000.0", false, "%3.1f", -1},
  };
  for (const auto& c : cas) {
    format_derive f;
    ASSERT_TRUE(format_affichage(c.libelle, c.reel, f)) << c.libelle;
    EXPECT_EQ(f.texte, c.format) << c.libelle;
    EXPECT_EQ(f.valeur_2, c.base) << c.libelle;
  }
  // A label that fails leaves f as it was.
  format_derive f{"inchangé", 7};
  EXPECT_FALSE(format_affichage("ab#cd", false, f));
  EXPECT_EQ(f.texte, "inchangé");
  EXPECT_EQ(f.valeur_2, 7);
}

TEST(FormatValeur, GaugeLabels) {
  struct {
    const char* libelle;
    const char* format;
    float base;
  } cas[] = {{"00.0", "%.1f", 1}, {"000", "%3.0f", 1}, {"00.0-", "%.1f", 0}, {"000-", "%3.0f", 0}};
  for (const auto& c : cas) {
    format_derive f = format_jauge(c.libelle);
    EXPECT_EQ(f.texte, c.format) << c.libelle;
    EXPECT_EQ(f.valeur_2, c.base) << c.libelle;
  }
}

TEST(FormatValeur, TextsShown) {
  struct {
    const char* libelle;
    bool reel;
    float v;
    const char* texte;
  } cas[] = {
      {"0000", false, 42, "0042"},
      {"0000", false, 59.95f, "0060"},
      {"0000", false, 59.85f, "0059"},
      {"0000", false, -2.95f, "-003"},
      {"0000", false, 123456, "123456"},
      {"000.00", true, 3.14159f, "3.14"},
      {"0000.00", false, 1234, "12.34"},
      {"00.0", true, -0.25f, "-0.2"},
      {"16#0000", false, 255, "00FF"},
      {"16#00", false, 4096, "1000"},
      {"16#0000", false, -1, "FFFFFFFF"},
      {"2#00000000", false, 5, "00000101"},
      // A value wider than its template keeps every digit: 300, not 150.
      {"2#00000000", false, 300, "100101100"},
      {"2#0000", false, -1, "11111111111111111111111111111111"},
      {"2#0000", false, 0, "0000"},
      {"T#HH:mm:ss", false, 3723004, "01:02:03"},
      {"T#H'h'mm", false, 45240000, "12h34"},
      {"T#hh:mm tt", false, 50400000, "02:00 PM"},
  };
  for (const auto& c : cas) {
    format_derive f;
    ASSERT_TRUE(format_affichage(c.libelle, c.reel, f));
    EXPECT_EQ(texte_valeur(f.texte, c.v, f.valeur_2, horloge()), c.texte) << c.libelle << " " << c.v;
  }
}

TEST(FormatValeur, ALabelIsNeverAFormatString) {
  // Texts that are no format are shown as they stand, whatever they hold.
  const char* textes[] = {"%s%s%s%n", "%d%d", "%08.3fX", "%1000000d", "%", "abc", "%.9999f"};
  for (const char* t : textes) {
    EXPECT_FALSE(analyse_format(t).valide) << t;
    EXPECT_EQ(texte_valeur(t, 12, 10, horloge()), t);
    EXPECT_EQ(texte_valeur(t, 12, 0, horloge()), t);
    EXPECT_EQ(imprime_reel(t, 1.5), t);
  }
  format_printf f = analyse_format("%08.3f");
  EXPECT_TRUE(f.valide);
  EXPECT_TRUE(f.zeros);
  EXPECT_EQ(f.largeur, 8);
  EXPECT_EQ(f.precision, 3);
  EXPECT_EQ(imprime_reel("%08.3f", -1.5), "-001.500");
  // The value is taken as a double, so every digit of 1e30 appears rather than exponent notation.
  EXPECT_EQ(imprime_reel("%.1f", 1e30), "1000000000000000019884624838656.0");
}

TEST(FormatValeur, AFormatIsDerivedAgainFromEachLabel) {
  format_derive f;
  format_affichage("000.0", true, f);
  EXPECT_EQ(texte_valeur(f.texte, 10.5f, f.valeur_2, horloge()), "10.5");
  // Each call refills f from its own label: after 16#00, 10.5 prints in hex as 0A, with no trace
  // of the earlier %3.1f.
  format_affichage("16#00", true, f);
  EXPECT_EQ(texte_valeur(f.texte, 10.5f, f.valeur_2, horloge()), "0A");
}

}  // namespace
