/*
 * Checks cherche_texte and texte_egal on small cases. cherche_texte gives the 1-based position of
 * a pattern in a text, or 0 when it is absent. In the pattern, '?' matches any one character, and
 * only A to Z match across case. texte_egal gives the length for an exact, case-sensitive match
 * and 0 otherwise.
 */
#include <gtest/gtest.h>

#include "shell/codec/comparaison_texte.h"

TEST(ChercheTexte, Cases) {
  struct { const char* motif; const char* texte; int position; } cas[] = {
      {"abc", "xxABCxx", 3},   {"ABC", "abc", 1},     {"?B", "AB", 1},     {"B?", "AB", 0},
      {"{F???}", "MOTOR {F12C} RUN", 7}, {"", "A", 1}, {"", "", 0},        {"A", "", 0},
      {"ABCD", "ABC", 0},      {"?", "x", 1},         {"??", "x", 0},      {"E", "1e5", 2},
      {"\xE9", "\xC9", 0},     // only A to Z ignore case
      {"CALL#SR", "call#sr3", 1}, {"#", "AB#C", 3}, {"aa", "aaa", 1},
  };
  // An empty pattern is found at 1 in a non-empty text but at 0 in an empty one. "aa" in "aaa"
  // gives 1 because the first match wins.
  for (auto& c : cas) EXPECT_EQ(cherche_texte(c.motif, c.texte), c.position) << c.motif << " in " << c.texte;
}

TEST(TexteEgal, Cases) {
  EXPECT_EQ(texte_egal("MOTOR", "MOTOR"), 5);
  EXPECT_EQ(texte_egal("MOTOR", "motor"), 0);
  EXPECT_EQ(texte_egal("MOTOR", "MOTOR1"), 0);
  // Two empty texts give 0, so a 0 result cannot tell an empty match from a mismatch.
  EXPECT_EQ(texte_egal("", ""), 0);
  EXPECT_EQ(texte_egal("A", ""), 0);
}
