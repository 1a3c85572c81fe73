/*
 * Checks code_type_donnees for every variable kind, its 0 for kinds outside the table, which kinds
 * count as boolean, and masque_type for compiler codes.
 */
#include <gtest/gtest.h>

#include "shell/variables/types_donnees.h"

TEST(TypesDonnees, CodeOfEveryKind) {
  const int attendus[] = {1, 1, 1, 2, 4, 9, 1, 0, 0, 15, 1, 2, 2, 4,
                          255, 255, 255, 255, 255, 255, 255, 255, 1, 0, 0};
  // The index into attendus is the kind. Kinds 14 to 21 give 255, and out-of-range kinds such as
  // 200 and -1 give 0.
  for (int k = 0; k < static_cast<int>(std::size(attendus)); ++k) EXPECT_EQ(code_type_donnees(k), attendus[k]) << k;
  EXPECT_EQ(code_type_donnees(200), 0);
  EXPECT_EQ(code_type_donnees(-1), 0);
  EXPECT_TRUE(type_booleen(ETAPE));
  EXPECT_FALSE(type_booleen(ENTIER));
}

TEST(TypesDonnees, MaskOfCompilerCodes) {
  struct { int code, masque; } cas[] = {{0, 1}, {3, 2}, {4, 4}, {5, 9}, {9, 15}, {13, 4}, {14, 0}, {22, 0},
                                        {49, 0}, {50, 20}, {173, 20}, {174, 0}, {268, 0}, {269, 268},
                                        {283, 268}, {284, 0}, {-5, 0}};
  // The cases test by ranges: codes 50 to 173 give 20 and 269 to 283 give 268, while the
  // neighbours 49, 174, 268 and 284 give 0, as do negative codes.
  for (auto c : cas) EXPECT_EQ(masque_type(c.code), c.masque) << c.code;
}
