/*
 * Converts text between the ANSI code page and UTF-16 in both directions. A character with no
 * code-page byte becomes "?", and empty text stays empty.
 */
#include <gtest/gtest.h>

#include "shell/variables/texte_ansi.h"

TEST(TexteAnsi, BothDirections) {
  EXPECT_EQ(vers_unicode("Pompe \xE9t\xE9 \x80"), u"Pompe \u00e9t\u00e9 \u20ac");
  EXPECT_EQ(vers_ansi(u"Pompe \u00e9t\u00e9 \u20ac"), "Pompe \xE9t\xE9 \x80");
  EXPECT_EQ(vers_ansi(u"\u4e2d"), "?") << "a character outside the code page";
  EXPECT_EQ(vers_unicode(""), u"");
}
