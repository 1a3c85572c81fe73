#pragma once
// Fonts asked for as GDI does: a Windows face name, a cell height (positive) or a
// character height (negative), a weight and an escapement. The Windows faces map
// to installed ones; the Symbol and Monotype Sorts faces keep their 8-bit codes,
// which are shown as the Unicode Greek, mathematical and Dingbats characters.
#include <QFont>
#include <QString>
#include <string_view>

namespace platform {

enum class CharMap : int { none, symbol, dingbats };

struct Font {
  QFont qfont;
  CharMap map = CharMap::none;
  int escapement = 0;  // tenths of a degree, counter-clockwise
};

// The installed face standing in for a Windows face name.
QString installed_face(std::string_view windows_face);
CharMap char_map_of(std::string_view windows_face);
// Unicode character of an 8-bit code of the Symbol / Monotype Sorts faces.
char16_t symbol_to_unicode(unsigned char code);
char16_t dingbat_to_unicode(unsigned char code);

// height > 0: cell height; height < 0: character height; 0: the default 16-pixel cell.
Font make_font(std::string_view face, int height, int weight = 400, bool italic = false, bool underline = false,
               bool strike_out = false, int escapement = 0);

}  // namespace platform
