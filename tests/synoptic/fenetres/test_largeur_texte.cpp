/*
 * Checks that largeur_texte measures a multi-line string by its widest line and grows with length,
 * and that texte_police maps Symbol-font letters to Greek and single bytes to Unicode.
 */
#include "synoptic/fenetres/largeur_texte.h"

#include <gtest/gtest.h>

#include <mutex>

#include "synoptic/fenetres/rendu_page.h"

TEST(LargeurTexte, WidestLineAndSymbolCodes) {
  std::recursive_timed_mutex verrou;
  rendu_page page(&verrou);
  const platform::Font police = platform::make_font("Arial", 20);
  EXPECT_EQ(largeur_texte(page, police, "AB\nABCD\nA"), largeur_texte(page, police, "ABCD"));
  EXPECT_GT(largeur_texte(page, police, "ABCD"), largeur_texte(page, police, "AB"));

  EXPECT_EQ(texte_police(platform::make_font("Symbol", 20), "ab\n"), u"\u03B1\u03B2\n");
  EXPECT_EQ(texte_police(police, "\xE9t\xE9"), u"\u00E9t\u00E9");
}
