/*
 * Checks the byte helpers and the number helpers. The byte helpers cover fixed-width little-endian
 * fields at any offset and bounded text fields, and the number helpers read and write '.' as the
 * decimal point whatever the process locale.
 */
#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "platform/numbers.h"

#include <clocale>

using namespace platform;

TEST(Bytes, UnalignedFieldsAreLittleEndian) {
  uint8_t b[9] = {};
  // Written at the odd offset 1, the low byte 0x44 lands first and 0x11 lands at b[4].
  put_i32(b + 1, 0x11223344);
  EXPECT_EQ(b[1], 0x44);
  EXPECT_EQ(b[4], 0x11);
  EXPECT_EQ(get_i32(b + 1), 0x11223344);
  put_f32(b + 5, 1.5f);
  EXPECT_EQ(get_i32(b + 5), float_bits(1.5f));
}

TEST(Bytes, TextFieldsAreBoundedAndTerminated) {
  uint8_t champ[6];
  // A 6-byte field keeps five characters and one terminating zero.
  put_text(champ, 6, "ABCDEFGH");
  EXPECT_EQ(get_text(champ, 6), "ABCDE");
  EXPECT_EQ(champ[5], 0);
  put_text(champ, 6, "AB");
  EXPECT_EQ(champ[4], 0);
  uint8_t sans_fin[3] = {'X', 'Y', 'Z'};
  EXPECT_EQ(get_text(sans_fin, 3), "XYZ");
  uint8_t large[8];
  // A field of four 16-bit units keeps three characters, and the fourth unit holds the terminator.
  put_text16(large, 4, u"\u00E9t\u00E9s");
  EXPECT_EQ(get_text16(large, 4), u"\u00E9t\u00E9");
}

TEST(Numbers, ParsingIgnoresTheProcessLocale) {
  const char* ancien = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  EXPECT_DOUBLE_EQ(leading_double("2.5x"), 2.5);
  EXPECT_EQ(parse_double("3.25"), 3.25);
  // The comma makes the whole text no number, so no value comes back.
  EXPECT_EQ(parse_double("3,25"), std::nullopt);
  EXPECT_EQ(format_g(3.5, 9), "3.5");
  EXPECT_EQ(format_c("%.2f", 1.0), "1.00");
  if (ancien) std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, LeadingIntBehavesLikeAtoi) {
  struct cas { const char* texte; int32_t attendu; };
  // Values out of range clamp to the int32 limits, as the last two cases show.
  for (auto c : {cas{"12", 12}, cas{"  -7x", -7}, cas{"abc", 0}, cas{"+3", 3},
                 cas{"99999999999", 2147483647}, cas{"-99999999999", -2147483647 - 1}})
    EXPECT_EQ(leading_int(c.texte), c.attendu) << c.texte;
  EXPECT_EQ(parse_int(" 42 "), 42);
  EXPECT_EQ(parse_int("4 2"), std::nullopt);
  EXPECT_EQ(parse_int("ff", 16), 255);
}
