/*
 * Converts text among Windows-1252 bytes, UTF-16 and UTF-8, and upper-cases Windows-1252 and UTF-8
 * text by the Windows-1252 letter rules. unit_of and byte_of map single bytes to and from UTF-16
 * units through the table for 0x80..0x9F; every other byte equals its code point. for_each_utf16
 * pairs surrogates into code points, decode_utf8 reads UTF-8 and append_utf8 writes it.
 * utf8_to_cp1252 goes through a UTF-16 string. Bad input does not stop a conversion: it becomes
 * U+FFFD or '?'.
 */
#include "platform/text_codec.h"

#include <cstdint>

namespace platform {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned codes, kept as C1 controls.
constexpr char16_t haut_1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t unit_of(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) {
    char16_t u = haut_1252[c - 0x80];
    // An unassigned byte keeps its own value, so 0x81 becomes U+0081.
    return u ? u : c;
  }
  return c;
}

// Returns the Windows-1252 byte or -1. The ranges below 0x80 and 0xA0..0xFF are the same in both
// sets, so U+00E9 gives 0xE9.
int byte_of(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (int i = 0; i < 32; ++i)
    if (haut_1252[i] == u) return 0x80 + i;
  if (u >= 0x80 && u < 0xA0) return static_cast<int>(u);  // unassigned codes round-trip
  return -1;
}

// Inputs come from decode_utf8, for_each_utf16 or unit_of, so they stay within U+10FFFF; U+20AC
// gives E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 code point at text[i]; returns its length, 0 when invalid.
size_t decode_utf8(std::string_view text, size_t i, char32_t& out) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = b(i);
  size_t len;
  char32_t cp;
  if (c < 0x80) { out = c; return 1; }
  if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
  else return 0;
  // A sequence cut off by the end of the text counts as invalid.
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // These minima reject overlong forms: C0 80 decodes to 0, which is below 0x80.
  static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}

template <typename F>
void for_each_utf16(std::u16string_view text, F f) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    f(c);
  }
}

}  // namespace

std::u16string cp1252_to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out.push_back(unit_of(static_cast<unsigned char>(c)));
  return out;
}

std::string utf16_to_cp1252(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for_each_utf16(text, [&](char32_t c) {
    int b = byte_of(c);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  });
  return out;
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for_each_utf16(text, [&](char32_t c) { append_utf8(out, c); });
  return out;
}

std::u16string utf8_to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    size_t n = decode_utf8(text, i, c);
    // Only the bad byte is consumed, so each one yields its own U+FFFD and decoding picks up again
    // at the next byte.
    if (n == 0) { c = 0xFFFD; n = 1; }
    // Code points above U+FFFF are split: 0x1F600 becomes D83D DE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    i += n;
  }
  return out;
}

std::string cp1252_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) append_utf8(out, unit_of(static_cast<unsigned char>(c)));
  return out;
}

// Invalid UTF-8 turns into U+FFFD and then into '?'.
std::string utf8_to_cp1252(std::string_view text) { return utf16_to_cp1252(utf8_to_utf16(text)); }

bool is_valid_utf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    size_t n = decode_utf8(text, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// Pure ASCII is valid UTF-8 and passes unchanged. A lone byte such as 0xE9 fails the check, so the
// whole text is read as Windows-1252.
std::string any_to_utf8(std::string_view text) {
  return is_valid_utf8(text) ? std::string(text) : cp1252_to_utf8(text);
}

char cp1252_upper(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  // 0xE0..0xFE lie 32 above their capitals; 0xF7 is the division sign and has no capital.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return c;
  }
}

std::string cp1252_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = cp1252_upper(c);
  return out;
}

std::string utf8_upper(std::string_view text) {
  std::u16string u = utf8_to_utf16(text);
  for (char16_t& c : u) {
    // Only characters that Windows-1252 holds are changed. Surrogate halves give -1, so characters
    // above U+FFFF stay as they are.
    int b = byte_of(c);
    if (b >= 0) c = unit_of(static_cast<unsigned char>(cp1252_upper(static_cast<char>(b))));
  }
  return utf16_to_utf8(u);
}

}  // namespace platform
