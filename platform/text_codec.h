#pragma once
// Conversions between the Windows-1252 texts stored in records, UTF-16 (char16_t)
// and the UTF-8 of Linux files and Qt.
#include <string>
#include <string_view>

namespace platform {

std::u16string cp1252_to_utf16(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf16_to_cp1252(std::u16string_view text);

std::string utf16_to_utf8(std::u16string_view text);
// Invalid UTF-8 sequences become U+FFFD.
std::u16string utf8_to_utf16(std::string_view text);

std::string cp1252_to_utf8(std::string_view text);
std::string utf8_to_cp1252(std::string_view text);

// A text read from a file made on either system: valid UTF-8 is taken as such,
// anything else as Windows-1252. The result is UTF-8.
std::string any_to_utf8(std::string_view text);
bool is_valid_utf8(std::string_view text);

// Upper case as the Windows ANSI code page does it (letters of Windows-1252 included).
std::string cp1252_upper(std::string_view text);
char cp1252_upper(char c);
// The same letters upper-cased in a UTF-8 text (file names on disk).
std::string utf8_upper(std::string_view text);

}  // namespace platform
