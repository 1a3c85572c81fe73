/*
 * Checks the compiled line record. initialise sets its default words, and then the type, the link
 * and the operand entries are read back at fixed offsets. Each of the 15 entries takes 28 bytes
 * from offset 16: a at 0, the operator at 13 and b at 15, for 436 bytes in all.
 */
#include <gtest/gtest.h>

#include "enregistrements/ligne_compil.h"

TEST(LigneCompil, FieldsLieAtTheirOffsets) {
  ligne_compil l{};
  l.initialise();
  EXPECT_EQ(platform::get_i16(l.octets + 0), -1);
  EXPECT_EQ(l.octets[2], 0xFF);
  // Destination at 3: mask, kind, value, index variable, array size, bit, modifier.
  EXPECT_EQ(platform::get_i16(l.octets + 4), -1);
  EXPECT_EQ(platform::get_i16(l.octets + 10), -1);
  EXPECT_EQ(platform::get_i16(l.octets + 12), 1);
  EXPECT_EQ(l.octets[14], 0x80);
  EXPECT_EQ(l.octets[15], 0);
  l.type(40);
  l.lien(0x01020304);
  l.a(2).valeur(77);
  l.operateur(2, 98);
  l.b(14).modificateur(64);
  EXPECT_EQ(platform::get_i16(l.octets + 0), 40);
  EXPECT_EQ(platform::get_i32(l.octets + 6), 0x01020304);
  EXPECT_EQ(platform::get_i32(l.octets + 16 + 2 * 28 + 3), 77);
  EXPECT_EQ(platform::get_i16(l.octets + 16 + 2 * 28 + 13), 98);
  // b sits 15 bytes into entry 14, and its modifier 12 bytes further on.
  EXPECT_EQ(l.octets[16 + 14 * 28 + 15 + 12], 64);
  EXPECT_EQ(16 + 14 * 28 + 28, 436);
}
