/*
 * Checks the byte layout of a function block record in the project block. Each field set on slot
 * 15 is read back at a fixed offset from the slot's start, which lies at 407141 plus 238 bytes per
 * slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enregistrements/bloc_fonction.h"

TEST(BlocFonction, FieldsLieAtTheirOffsets) {
  std::unique_ptr<uint8_t[]> b(alloue_bloc_projet());
  bloc_fonction& f = bloc_fonction_bloc(b.get(), 15);
  // The label field keeps 19 characters and its NUL, so the longer text is cut to "Phase shift not
  // min".
  f.libelle("Phase shift not min. and more");
  f.type(306);
  f.page(0x7FFF);
  // The packed cell is stored as one byte at offset 24; for (5, 3) that byte is 27.
  f.cellule(bloc_fonction::cellule_de(5, 3));
  f.operande_bloc(8).type(4);
  // Links are 16-bit values from offset 88: link 0 is at 88 and link 5 at 98.
  f.lien(5, -1);
  f.lien(0, 27);
  f.port_lie(5, 2);
  // Port values are floats in rows of 20 bytes from 106, so port 5, value 4 lies at 106 + 5 × 20 +
  // 4 × 4.
  f.port(5, 4, 2.5f);
  f.port(0, 0, 1.0f);
  f.temps_cumule(0.25f);
  f.etat_2(3.0f);
  f.etat_3(4.0f);
  const uint8_t* o = b.get() + 407141 + 238 * 15;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(o)), "Phase shift not min");
  EXPECT_EQ(platform::get_i16(o + 20), 306);
  EXPECT_EQ(platform::get_i16(o + 22), 0x7FFF);
  EXPECT_EQ(o[24], 27);
  EXPECT_EQ(o[25 + 56 + 1], 4);
  EXPECT_EQ(platform::get_i16(o + 88), 27);
  EXPECT_EQ(platform::get_i16(o + 98), -1);
  EXPECT_EQ(o[105], 2);
  EXPECT_EQ(platform::get_f32(o + 106), 1.0f);
  EXPECT_EQ(platform::get_f32(o + 106 + 100 + 16), 2.5f);
  EXPECT_EQ(platform::get_f32(o + 226), 0.25f);
  EXPECT_EQ(platform::get_f32(o + 230), 3.0f);
  EXPECT_EQ(platform::get_f32(o + 234), 4.0f);
}
