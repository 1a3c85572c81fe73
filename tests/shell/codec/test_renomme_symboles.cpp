/*
 * Checks renomme_symboles, which renames whole words of a text in one pass and reports whether it
 * changed anything. The cases show that matching ignores case and that the new name is written as
 * given. Comments and quoted text are renamed too. A longer rename wins over a shorter one that is
 * its prefix, and empty names are ignored.
 */
#include "shell/codec/renomme_symboles.h"

#include <gtest/gtest.h>

TEST(RenommeSymboles, WholeWordsOfALiteralText) {
  const struct {
    const char* texte;
    std::vector<renommage> r;
    const char* attendu;
  } cas[] = {
      {"B := LEVEL;", {{"LEVEL", "HEIGHT"}}, "B := HEIGHT;"},
      {"IF (level>3) THEN", {{"LEVEL", "HEIGHT"}}, "IF (HEIGHT>3) THEN"},
      {"LEVEL:=LEVEL+1;\r\nX[LEVEL]", {{"LEVEL", "H"}}, "H:=H+1;\r\nX[H]"},
      {"LEVEL1 := LEVEL_2 + MYLEVEL;", {{"LEVEL", "H"}}, "LEVEL1 := LEVEL_2 + MYLEVEL;"},
      {"(* LEVEL *) 'LEVEL'", {{"LEVEL", "H"}}, "(* H *) 'H'"},
      {"A := B;", {{"A", "B"}, {"B", "C"}}, "B := C;"},  // one pass, no chain
      {"X_0002 AND X_00021", {{"X_0002", "X_0005"}}, "X_0005 AND X_00021"},
      {"AB", {{"A", "X"}, {"AB", "Y"}}, "Y"},  // the longest name
      {"A := 1;", {{"", "X"}, {"A", ""}}, "A := 1;"},
  };
  for (const auto& c : cas) {
    std::string t = c.texte;
    // The return value must be true exactly when the text differs from its input.
    EXPECT_EQ(renomme_symboles(t, c.r), std::string(c.texte) != c.attendu) << c.texte;
    EXPECT_EQ(t, c.attendu) << c.texte;
  }
}
