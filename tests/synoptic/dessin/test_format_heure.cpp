/*
 * Checks that forme_heure and forme_date follow picture strings for one fixed time. An hour of 27
 * prints as 27, and a 400-character picture is capped at 256 characters of output.
 */
#include "synoptic/dessin/format_heure.h"

#include <gtest/gtest.h>

TEST(FormatHeure, TimeAndDatePictures) {
  platform::SystemTime t{2026, 12, 0, 13, 0, 5, 9, 250};
  struct {
    bool date;
    const char* image;
    const char* texte;
  } cas[] = {
      {false, "HH:mm:ss", "00:05:09"}, {false, "h:m:s tt", "12:5:9 AM"}, {false, "H'h'mm", "0h05"},
      {false, "hh 'o''clock'", "12 oclock"}, {true, "dd/MM/yyyy", "13/12/2026"}, {true, "d MMM yy", "13 Dec 26"},
      {true, "dddd d MMMM", "Sunday 13 December"}, {true, "ddd", "Sun"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.date ? forme_date(c.image, t) : forme_heure(c.image, t), c.texte) << c.image;
  t.hour = 27;  // a duration of more than a day keeps its hours
  EXPECT_EQ(forme_heure("HH:mm", t), "27:05");
  EXPECT_EQ(forme_heure(std::string(400, 'x'), t).size(), 256u);
}
