/*
 * Thin wrappers over the platform conversions between Windows-1252 and UTF-16.
 */
#include "shell/variables/texte_ansi.h"

#include "platform/text_codec.h"

std::string vers_ansi(std::u16string_view texte) { return platform::utf16_to_cp1252(texte); }

std::u16string vers_unicode(std::string_view texte) { return platform::cp1252_to_utf16(texte); }
