/*
 * Maps GDI font requests onto Qt: Windows face names become installed faces, the Symbol and
 * Monotype Sorts faces get a character map, and make_font builds a QFont with the weight, style
 * and size asked for. lower() normalises names for every lookup, and the map chosen by char_map_of
 * later selects symbol_to_unicode or dingbat_to_unicode for each 8-bit code. Sizes follow GDI: a
 * negative height is the character height, a positive one the cell height, corrected by measuring
 * the cell the face actually gives.
 */
#include "platform/qt/gdi_font.h"

#include <QFontMetrics>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {

namespace {

// Lower-cases and drops trailing spaces, so "Arial " and "ARIAL" both compare equal to "arial";
// leading spaces remain.
std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// Adobe Symbol encoding, codes 0x20..0xFF (0 where no character stands).
constexpr char16_t symbol_codes[224] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C,
    0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039,
    0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6,
    0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3,
    0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F, 0xF8E5,
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
    0x007B, 0x007C, 0x007D, 0x223C, 0,
    // 0x80..0x9F
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0..
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190,
    0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260,
    0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205,
    0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9,
    0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA,
    0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8,
    0x23A9, 0x23AA, 0,      0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5,
    0x23A6, 0x23AB, 0x23AC, 0x23AD, 0};
static_assert(sizeof(symbol_codes) / sizeof(symbol_codes[0]) == 224);

}  // namespace

QString installed_face(std::string_view windows_face) {
  const std::string f = lower(windows_face);
  // An empty name falls back to Liberation Sans; an unknown name is passed through unchanged, with
  // its original case, for Qt to match.
  if (f == "arial" || f.empty()) return QStringLiteral("Liberation Sans");
  if (f == "times new roman") return QStringLiteral("Liberation Serif");
  if (f == "courier new" || f == "courier") return QStringLiteral("Liberation Mono");
  if (f == "tahoma" || f == "ms reference sans serif") return QStringLiteral("DejaVu Sans");
  if (f == "arial unicode ms") return QStringLiteral("Noto Sans");
  if (f == "symbol" || f == "monotype sorts") return QStringLiteral("DejaVu Sans");
  return QString::fromUtf8(windows_face.data(), static_cast<int>(windows_face.size()));
}

CharMap char_map_of(std::string_view windows_face) {
  const std::string f = lower(windows_face);
  if (f == "symbol") return CharMap::symbol;
  if (f == "monotype sorts") return CharMap::dingbats;
  return CharMap::none;
}

char16_t symbol_to_unicode(unsigned char code) {
  // Codes below 0x20 are returned unchanged; the table starts at 0x20, so code 0xFF reads its last
  // entry, 223, and an empty entry gives U+FFFD.
  if (code < 0x20) return code;
  char16_t u = symbol_codes[code - 0x20];
  return u ? u : char16_t(0xFFFD);
}

char16_t dingbat_to_unicode(unsigned char code) {
  // Codes up to 0x20 pass through; the listed codes map one by one, and the rest fall into ranges
  // by offset, such as 0x21 to 0x2700 + 1 = 0x2701; a code in no range gives U+FFFD.
  if (code <= 0x20) return code;
  switch (code) {
    case 0x25: return 0x260E;
    case 0x2A: return 0x261B;
    case 0x2B: return 0x261E;
    case 0x48: return 0x2605;
    case 0x6C: return 0x25CF;
    case 0x6E: return 0x25A0;
    case 0x73: return 0x25B2;
    case 0x74: return 0x25BC;
    case 0x75: return 0x25C6;
    case 0x77: return 0x25D7;
    case 0xA8: return 0x2663;
    case 0xA9: return 0x2666;
    case 0xAA: return 0x2665;
    case 0xAB: return 0x2660;
    case 0xD5: return 0x2192;
    case 0xD6: return 0x2194;
    case 0xD7: return 0x2195;
    default: break;
  }
  if (code < 0x7F) return static_cast<char16_t>(0x2700 + code - 0x20);
  if (code >= 0xA1 && code <= 0xA7) return static_cast<char16_t>(0x2761 + code - 0xA1);
  if (code >= 0xAC && code <= 0xB5) return static_cast<char16_t>(0x2460 + code - 0xAC);
  if (code >= 0xB6 && code <= 0xD4) return static_cast<char16_t>(0x2776 + code - 0xB6);
  if (code >= 0xD8 && code <= 0xEF) return static_cast<char16_t>(0x2798 + code - 0xD8);
  if (code >= 0xF1 && code <= 0xFE) return static_cast<char16_t>(0x27B1 + code - 0xF1);
  return 0xFFFD;
}

Font make_font(std::string_view face, int height, int weight, bool italic, bool underline, bool strike_out,
               int escapement) {
  Font f;
  f.map = char_map_of(face);
  f.escapement = escapement;
  QFont q(installed_face(face));
  // Glyphs are drawn without antialiasing, and an exact face match is preferred over a close one.
  q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  q.setHintingPreference(QFont::PreferFullHinting);
  // Weight 0 means 400; any other value is clamped to 1..1000 before the cast to QFont::Weight.
  q.setWeight(static_cast<QFont::Weight>(std::clamp(weight == 0 ? 400 : weight, 1, 1000)));
  q.setItalic(italic);
  q.setUnderline(underline);
  q.setStrikeOut(strike_out);
  // A negative height is the character height and is used directly as the pixel size, at least 1.
  if (height < 0) {
    q.setPixelSize(std::max(1, -height));
  } else {
    // The em size for a cell height: asked once, corrected by the cell the face gives.
    const int cell = height == 0 ? 16 : height;
    q.setPixelSize(cell);
    const int obtained = QFontMetrics(q).height();
    // Squared in 64 bits: the cell of a text stretched far beyond the page overflowed.
    if (obtained > 0 && obtained != cell) {
      // Scales the em so the cell comes out near the height asked, rounding to nearest: asking 20
      // and getting a 23-pixel cell gives (400 + 11) / 23 = 17.
      const int64_t em = (int64_t{cell} * cell + obtained / 2) / obtained;
      q.setPixelSize(static_cast<int>(std::clamp<int64_t>(em, 1, std::numeric_limits<int>::max())));
    }
  }
  f.qfont = q;
  return f;
}

}  // namespace platform
