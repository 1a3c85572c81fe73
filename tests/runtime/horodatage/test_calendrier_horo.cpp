/*
 * Tests the calendar helpers of the time-stamp viewer: month lengths under the leap-year rule,
 * stepping one day across month and year ends, French day names, and reading the date at the end
 * of a day file's name.
 */
#include "runtime/horodatage/calendrier_horo.h"

#include <gtest/gtest.h>

TEST(CalendrierHoro, DaysMonthsAndNames) {
  // 2024 is a leap year, 1900 is not because it is a century, and 2000 is because it divides by
  // 400.
  EXPECT_EQ(longueur_mois(2024, 2), 29);
  EXPECT_EQ(longueur_mois(1900, 2), 28);
  EXPECT_EQ(longueur_mois(2000, 2), 29);
  EXPECT_EQ(jour_voisin({2025, 12, 31}, +1), (date_horo{2026, 1, 1}));
  EXPECT_EQ(jour_voisin({2024, 3, 1}, -1), (date_horo{2024, 2, 29}));
  EXPECT_EQ(jour_voisin({2026, 1, 1}, -1), (date_horo{2025, 12, 31}));
  EXPECT_EQ(jour_voisin({2026, 3, 0}, +1), (date_horo{2026, 3, 1})) << "the month export starts from day 0";
  EXPECT_STREQ(nom_jour({2026, 3, 14}), "Samedi");
  EXPECT_STREQ(nom_jour({2024, 2, 29}), "Jeudi");
  EXPECT_STREQ(nom_jour({2000, 1, 1}), "Samedi");
}

TEST(CalendrierHoro, TheDateAtTheEndOfADayFilesName) {
  EXPECT_EQ(date_fichier_hvs("/p/chrono/USINE_2026-03-14.HVS"), (date_horo{2026, 3, 14}));
  EXPECT_EQ(date_fichier_hvs("/p/usine_BODE_2025-12-31.hvs"), (date_horo{2025, 12, 31}));
  // Each of these is refused: a name with no date, 30 February, and underscores in place of
  // hyphens.
  EXPECT_FALSE(date_fichier_hvs("/p/X.HVS"));
  EXPECT_FALSE(date_fichier_hvs("/p/USINE_2026-02-30.HVS"));
  EXPECT_FALSE(date_fichier_hvs("/p/USINE_2026_03_14.HVS"));
}
