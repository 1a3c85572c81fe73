/*
 * Checks the conversions between the Windows code page, UTF-16 and UTF-8, the UTF-8 validity test,
 * and the code page's upper-casing.
 */
#include <gtest/gtest.h>

#include "platform/text_codec.h"

using namespace platform;

TEST(TextCodec, Cp1252RoundTripsThroughUtf16AndUtf8) {
  std::string tous;
  // Every byte but zero, so each of the code page's values must come back unchanged.
  for (int c = 1; c < 256; ++c) tous.push_back(static_cast<char>(c));
  EXPECT_EQ(utf16_to_cp1252(cp1252_to_utf16(tous)), tous);
  EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(tous)), tous);
}

TEST(TextCodec, HighCodesMapToTheirUnicodeCharacters) {
  EXPECT_EQ(cp1252_to_utf16("\x80\x9C\xE9"), u"\u20AC\u0153\u00E9");
  EXPECT_EQ(cp1252_to_utf8("\x80"), "\xE2\x82\xAC");
  // A character the code page lacks becomes '?'.
  EXPECT_EQ(utf16_to_cp1252(u"\u4E2D"), "?");
}

TEST(TextCodec, InvalidUtf8BecomesReplacementAndIsDetected) {
  EXPECT_EQ(utf8_to_utf16("a\xFF" "b"), u"a\uFFFD" "b");
  EXPECT_FALSE(is_valid_utf8("\xC3"));
  EXPECT_TRUE(is_valid_utf8("\xC3\xA9t\xC3\xA9"));
  // Text that is not valid UTF-8 is read as code page text, while valid UTF-8 passes through
  // unchanged.
  EXPECT_EQ(any_to_utf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(any_to_utf8("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
}

TEST(TextCodec, SurrogatePairsSurviveUtf8) {
  std::u16string emoji = u"\U0001F600";
  EXPECT_EQ(utf8_to_utf16(utf16_to_utf8(emoji)), emoji);
}

TEST(TextCodec, UpperCaseFollowsWindowsCodePage) {
  EXPECT_EQ(cp1252_upper("abc\xE9\xFF\x9C"), "ABC\xC9\x9F\x8C");
  EXPECT_EQ(cp1252_upper("\xF7\xDF"), "\xF7\xDF");  // division sign and sharp s stay
  EXPECT_EQ(utf8_upper("p\xC3\xA9.sim"), "P\xC3\x89.SIM");
  EXPECT_EQ(utf8_upper("\xC3\xBF"), "\xC5\xB8");  // ÿ -> Ÿ
}
