#include <gtest/gtest.h>

#include <vector>

#include "runtime/fonctions/table_fonctions.h"

// Every system and physical-property keyword reaches its built-in; the unused
// code 128 stays empty so the interpreter reports it.
TEST(FonctionsSysteme, EveryCodeHasItsEntry) {
  table_fonctions_init();
  std::vector<int> codes;
  for (int c = 110; c <= 119; ++c) codes.push_back(c);
  for (int c = 121; c <= 127; ++c) codes.push_back(c);
  for (int c = 129; c <= 143; ++c) codes.push_back(c);
  for (int c = 160; c <= 166; ++c) codes.push_back(c);
  codes.push_back(170);
  for (int c : codes) EXPECT_NE(table_fonctions[c], nullptr) << c;
  EXPECT_EQ(table_fonctions[128], nullptr);
}
