/*
 * Checks the keypad helpers: ajoute_unite adds or subtracts one from the number that starts the
 * text, and inverse_signe toggles a single leading minus.
 */
#include <gtest/gtest.h>

#include "shell/saisie/clavier_saisie.h"

TEST(ClavierSaisie, PlusAndMinusOne) {
  struct {
    const char* texte;
    int sens;
    const char* attendu;
  } table[] = {
      {"12", 1, "13"},         {"12", -1, "11"},     {"11", -1, "10"},       {"2.5", 1, "3.5"},
      {"-0.5", 1, "0.5"},      {"", 1, "1"},         {"abc", -1, "-1"},      {"7kg", 1, "8"},
      {"2147483647", 1, "2147483648"},               {"0.1", 1, "1.1"},
      {"123456789.5", 1, "123456790"},               {"1.", -1, "0"},
  };
  // Text with no leading number counts as 0 ("abc" gives -1), and a trailing unit such as kg is
  // dropped from the result.
  for (const auto& c : table) EXPECT_EQ(ajoute_unite(c.texte, c.sens), c.attendu) << c.texte << " " << c.sens;
}

TEST(ClavierSaisie, SignKey) {
  EXPECT_EQ(inverse_signe("-7"), "7");
  EXPECT_EQ(inverse_signe("7"), "-7");
  EXPECT_EQ(inverse_signe(""), "-");
  EXPECT_EQ(inverse_signe("--7"), "-7");
}
