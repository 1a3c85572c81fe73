/*
 * Checks remplace_mot(text, word, replacement, whole words), which edits the text in place and
 * returns whether it changed it. In plain mode every occurrence is replaced, and inserted text is
 * not scanned again: "AA" with A to AA gives "AAAA". In whole-word mode "MOTOR1" and "ABAB" are
 * left alone and lower-case "motor" matches "MOTOR", though in that row only the first "motor" is
 * replaced. An empty word or an empty replacement changes nothing and returns false.
 */
#include <gtest/gtest.h>

#include "shell/dictionnaire/remplace_mot.h"

namespace {

TEST(RemplaceMot, WholeWordsAndPlainMatches) {
  struct {
    const char* texte;
    const char* mot;
    const char* remplacement;
    bool entiers;
    const char* attendu;
    bool fait;
  } cas[] = {
      {"MOTOR1 MOTOR", "MOTOR", "PUMP", true, "MOTOR1 PUMP", true},
      {"ABAB", "AB", "X", true, "ABAB", false},
      {"MOTOR1 MOTOR", "MOTOR", "PUMP", false, "PUMP1 PUMP", true},
      {"ABAB", "AB", "X", false, "XX", true},
      {"IF motor THEN\r\nmotor\tX", "MOTOR", "M2", true, "IF M2 THEN\r\nmotor\tX", true},
      {"A B", "", "X", false, "A B", false},
      {"A B", "A", "", false, "A B", false},
      {"AA", "A", "AA", false, "AAAA", true},
  };
  for (auto& c : cas) {
    std::string t = c.texte;
    EXPECT_EQ(remplace_mot(t, c.mot, c.remplacement, c.entiers), c.fait) << c.texte;
    EXPECT_EQ(t, c.attendu) << c.texte;
  }
}

}  // namespace
