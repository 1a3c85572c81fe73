#include <gtest/gtest.h>

#include "runtime/fonctions/calcul.h"
#include "tests/runtime/litteral/litteral_essai.h"

namespace {

constexpr int B = 2, I = 3, R = 4;

class LitteralExecute : public LitteralEssai {};

}  // namespace

TEST_F(LitteralExecute, PrecedenceDiffersBetweenNumericAndBooleanExpressions) {
  symbole(I, 21, "I_A");
  symbole(I, 22, "I_B");
  symbole(B, 22, "B_C");
  symbole(B, 23, "B_D");
  ASSERT_EQ(programme(0, "Main", "I_A = 10 - 3 + 2\nI_B = 2 + 3 * 4\nB_C = 2 + 3 * 4 > 19\nB_D = 10 - 3 + 2 > 8\n"), 1)
      << ::testing::PrintToString(messages());
  EXPECT_EQ(compile(0), 4);
  demarre();
  fixe(B, 23, 1);
  cycle();
  EXPECT_EQ(courante(I, 21), 9);
  EXPECT_EQ(courante(I, 22), 14);
  EXPECT_EQ(courante(B, 22), 1) << "(2 + 3) * 4 > 19";
  EXPECT_EQ(courante(B, 23), 0) << "10 - (3 + 2) > 8";
}
