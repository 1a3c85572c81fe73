/*
 * Checks compare_fichiers on files written into the fixture's folder. It returns 1 for identical
 * bytes and 0 for a differing byte or length. It also returns 1 when the second file cannot be
 * read, here because it does not exist.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/shell/projet_test.h"
#include "shell/projet/compare_fichiers.h"

using CompareFichiers = ProjetTest;

TEST_F(CompareFichiers, SameBytesOrUnreadable) {
  auto ecrit = [&](const char* nom, const std::string& t) { std::ofstream(chemin(nom), std::ios::binary) << t; };
  ecrit("a", "abc");
  ecrit("b", "abc");
  ecrit("c", "abd");
  ecrit("d", "abcd");
  EXPECT_EQ(compare_fichiers(chemin("a"), chemin("b")), 1);
  EXPECT_EQ(compare_fichiers(chemin("a"), chemin("c")), 0);
  EXPECT_EQ(compare_fichiers(chemin("a"), chemin("d")), 0);
  EXPECT_EQ(compare_fichiers(chemin("a"), chemin("absent")), 1);
}
