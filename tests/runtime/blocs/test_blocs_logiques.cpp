/*
 * Logic blocks of types 400 to 402 truncate real inputs toward zero before combining their bits,
 * then scale by the gain. A non-numeric input counts as 0 and logs a DOMAIN fault with the block's
 * path.
 */
#include <cmath>

#include "tests/runtime/blocs/blocs_essai.h"

namespace {

using BlocsLogiques = BlocsEssai;

TEST_F(BlocsLogiques, OuEtNonSurLesEntreesTronquees) {
  ajoute(400, {0.25f, 3});
  ajoute(401, {0.25f, 2});
  ajoute(402, {0.25f, 5});
  demarre();
  // 1.7 and 2.2 truncate to 1 and 2.
  B(0).port(0, 0, 1.7f);
  B(0).port(1, 0, 2.2f);
  B(1).port(0, 0, 3.9f);
  B(1).port(1, 0, -7.5f);  // -7: ...11111001; 3 & -7 = 1, the third input holds 1
  B(2).port(0, 0, 0.9f);
  B(2).port(1, 0, 1.0f);
  B(2).port(2, 0, 2.0f);
  calcule(0.25f);
  EXPECT_EQ(sortie(0), 9);  // 3 x (1 | 2)
  EXPECT_EQ(sortie(1), 2);
  EXPECT_EQ(sortie(2, 1), 5);
  EXPECT_EQ(sortie(2, 2), 0);
  EXPECT_EQ(sortie(2, 3), 15);
  EXPECT_TRUE(journal->lignes().empty());
}

TEST_F(BlocsLogiques, UneEntreeNonNumeriqueDonneZeroEtUnDefaut) {
  ajoute(400, {0.25f, 1});
  demarre();
  // NaN counts as 0, so the output is (0 | 4) times gain 1 = 4, and one journal line names block
  // 0.
  B(0).port(0, 0, std::nanf(""));
  B(0).port(1, 0, 4);
  calcule(0.25f);
  EXPECT_EQ(sortie(0), 4);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].texte, "Main->B0 Code= DOMAIN Block=0");
}

}  // namespace
