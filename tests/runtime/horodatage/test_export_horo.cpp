/*
 * Checks the text export of time-stamped values: numbers are written with a decimal comma, a
 * real's text reads back to the same float, and the header, row and file-name builders give
 * tab-separated fields and day, month or year file names.
 */
#include "runtime/horodatage/export_horo.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(ExportHoro, ValuesWithADecimalComma) {
  // Whole numbers keep a trailing ",0"; 16777217 is past the floats' exact integers and still
  // prints whole when not real; 0.1f prints as 0,100000001, enough digits to single out its float.
  const struct {
    double valeur;
    bool reel;
    const char* texte;
  } cas[] = {{1234.5, true, "1234,5"},
             {1234.0, true, "1234,0"},
             {-7.0, false, "-7,0"},
             {2147483647.0, false, "2147483647,0"},
             {-2147483648.0, false, "-2147483648,0"},
             {16777217.0, false, "16777217,0"},
             {0.1f, true, "0,100000001"},
             {3.14159274f, true, "3,14159274"},
             {1e20f, true, "1,00000002e+20"},
             {2.5, false, "2,5"}};
  for (const auto& c : cas) EXPECT_EQ(valeur_export(c.valeur, c.reel), c.texte) << c.valeur;
}

// The stored float comes back from its text, whatever its value.
TEST(ExportHoro, ARealsTextGivesItsFloatBack) {
  for (float f : {0.1f, 1.0f / 3.0f, 123456.789f, -9.87654e-12f, 3.4e38f, 1.17549435e-38f}) {
    std::string t = valeur_export(f, true);
    // strtof wants a point as its separator in the C locale, so each comma is turned back before
    // the exact-equality check.
    for (char& c : t)
      if (c == ',') c = '.';
    EXPECT_EQ(std::strtof(t.c_str(), nullptr), f) << t;
  }
}

TEST(ExportHoro, RowsHeaderAndFileNames) {
  EXPECT_EQ(entete_export(0), "Year\tMonth\tDay\tTime\tMs\tSymbol\tValue(0)\tFor\xC3\xA7" "age\n");
  // 10:00:00.250 in a window from 09:59:00.000 without real time: 00:01:00, 250.
  EXPECT_EQ(ligne_export({2026, 3, 14}, 60250, "NIVEAU", 12, false, true), "2026\t03\t14\t00:01:00\t250\tNIVEAU\t12,0\tFORC\n");
  // The last flag set gives FORC, as in the row above; clear, the row ends with an empty field
  // after the value's tab.
  EXPECT_EQ(ligne_export({2026, 3, 14}, 36000250, "D", 1.5, true, false), "2026\t03\t14\t10:00:00\t250\tD\t1,5\t\n");
  // Day keeps the full date, month drops the day, year keeps only the year; the folder and stem
  // stay and .HVS becomes .TXT.
  EXPECT_EQ(chemin_export("/p/chrono/USINE_2026-03-14.HVS", EXPORT_JOUR), "/p/chrono/USINE_2026-03-14.TXT");
  EXPECT_EQ(chemin_export("/p/chrono/USINE_2026-03-14.HVS", EXPORT_MOIS), "/p/chrono/USINE_2026-03.TXT");
  EXPECT_EQ(chemin_export("/p/chrono/USINE_2026-03-14.HVS", EXPORT_ANNEE), "/p/chrono/USINE_2026.TXT");
}
