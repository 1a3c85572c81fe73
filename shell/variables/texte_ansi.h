#pragma once
// Texts between the 8-bit code page of the records (Windows-1252) and UTF-16.
// The results are sized by their source, never by a caller's buffer.
#include <string>
#include <string_view>

// A character the code page cannot hold becomes '?'.
std::string vers_ansi(std::u16string_view texte);
// Precomposed characters, one per source byte.
std::u16string vers_unicode(std::string_view texte);
