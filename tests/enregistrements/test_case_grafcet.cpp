/*
 * Checks the 12-byte grafcet cell at (7, 25, 19) of the project block: a nature byte and four link
 * bytes, then a variable reference made of mask, kind, a 32-bit value and a modifier.
 */
#include <gtest/gtest.h>

#include <memory>

#include "enregistrements/case_grafcet.h"

TEST(CaseGrafcet, FieldsLieAtTheirOffsets) {
  std::unique_ptr<uint8_t[]> b(alloue_bloc_projet());
  case_grafcet& c = case_bloc(b.get(), 7, 25, 19);
  c.nature(CASE_ETAPE_INITIALE);
  c.lien_haut_g(LIEN_OU);
  c.lien_haut_d(LIEN_ET);
  c.lien_bas_g(3);
  c.lien_bas_d(4);
  c.variable().masque(T_STEP);
  c.variable().type(5);
  c.variable().valeur(31);
  c.variable().modificateur(0x80);
  // Uses the same base and strides as adresse_case.
  const uint8_t* o = b.get() + 357221 + 6240 * 7 + 240 * 25 + 12 * 19;
  EXPECT_EQ(o[0], 0x06);
  EXPECT_EQ(o[1], 1);
  EXPECT_EQ(o[2], 2);
  EXPECT_EQ(o[3], 3);
  EXPECT_EQ(o[4], 4);
  EXPECT_EQ(o[5], 8);
  EXPECT_EQ(o[6], 5);
  EXPECT_EQ(platform::get_i32(o + 7), 31);
  EXPECT_EQ(o[11], 0x80);
  EXPECT_EQ(o + 12 - b.get(), 407141) << "the last cell ends the grid";
}
