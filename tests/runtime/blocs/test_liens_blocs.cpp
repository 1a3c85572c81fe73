/*
 * Checks that links resolve to indexes and back to cells, which neutral value inputs take at
 * start, how the block count is found, and how unlinked inputs of a minimum and a multiplier
 * behave.
 */
#include "tests/runtime/blocs/blocs_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

using LiensBlocs = BlocsEssai;

TEST_F(LiensBlocs, LesCellulesDeviennentDesIndicesDeLaMemePageEtReviennent) {
  ajoute(202, {}, 0, 4);
  // Links resolve to indexes only within the same page, so block 0 reaches block 2 and block 1
  // reaches block 3; an unlinked input gets -1.
  ajoute(202, {}, 9, 4);  // same cell on a sub-page
  ajoute(202, {}, 0, 8);
  ajoute(202, {}, 9, 8);
  lie(0, 3, 2, 1);
  lie(1, 3, 3, 0);
  demarre();
  EXPECT_EQ(B(0).lien(3), 2);
  EXPECT_EQ(B(2).lien(1), 0);
  EXPECT_EQ(B(1).lien(3), 3);
  EXPECT_EQ(B(3).lien(0), 1);
  EXPECT_EQ(B(0).lien(0), -1);
  liens_restaure(table(), nombre());
  EXPECT_EQ(B(0).lien(3), 8);
  EXPECT_EQ(B(2).lien(1), 4);
  EXPECT_EQ(B(3).lien(0), 4);
  EXPECT_EQ(B(2).port_lie(1), 3);
}

TEST_F(LiensBlocs, LesEntreesPrennentLeurValeurNeutre) {
  struct cas {
    int16_t type;
    int32_t bits;
  } cas_[] = {{203, platform::float_bits(1.0f)}, {401, platform::float_bits(1.0f)},
              {207, 0x592A87BF}, {208, static_cast<int32_t>(0xD92A87BFu)}, {202, 0}};
  for (const cas& c : cas_) ajoute(c.type);
  for (int i = 0; i < nombre(); ++i)
    for (int k = 0; k < 3; ++k) B(i).port(k, 0, 42.0f);
  demarre();
  for (int i = 0; i < nombre(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(platform::float_bits(B(i).port(k, 0)), cas_[i].bits) << i;
}

TEST_F(LiensBlocs, LeNombreDeBlocsSArreteAuPremierTypeSousCent) {
  EXPECT_EQ(nombre(), 0);
  for (int i = 0; i < nombre_blocs_fonction; ++i) bloc_fonction_bloc(projet().bloc, i).type(100);
  EXPECT_EQ(nombre(), 16);
  // A type of -1 at index 3 ends the count there, though later blocks still have type 100.
  bloc_fonction_bloc(projet().bloc, 3).type(-1);
  EXPECT_EQ(nombre(), 3);
}

TEST_F(LiensBlocs, UnMinimumNonLieNeGagneJamaisEtUnMultiplicateurGardeUn) {
  ajoute(207, {0.25f, 1, 1e30f});
  ajoute(203, {0.25f, 1, 1e30f});
  demarre();
  B(0).port(1, 0, -4.0f);
  B(1).port(0, 0, 6.0f);
  calcule(0.25f);
  EXPECT_EQ(sortie(0), -4.0f);
  EXPECT_EQ(sortie(1), 6.0f);
}

}  // namespace
