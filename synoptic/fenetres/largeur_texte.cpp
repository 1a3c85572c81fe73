/*
 * Converts ANSI text to the UTF-16 its font shows, and measures a multi-line text as its widest
 * line. The measure goes through the graphics layer when it has started, and through QFontMetrics
 * otherwise.
 */
#include "synoptic/fenetres/largeur_texte.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/text_codec.h"
#include "synoptic/fenetres/rendu_page.h"

std::u16string texte_police(const platform::Font& police, std::string_view ansi) {
  if (police.map == platform::CharMap::none) return platform::cp1252_to_utf16(ansi);
  std::u16string t;
  t.reserve(ansi.size());
  for (char c : ansi) {
    const auto code = static_cast<unsigned char>(c);
    // A Symbol-mapped font converts each byte through the symbol table; any other map except none
    // goes through the dingbat table.
    t += police.map == platform::CharMap::symbol ? platform::symbol_to_unicode(code) : platform::dingbat_to_unicode(code);
  }
  return t;
}

int largeur_texte(rendu_page& page, const platform::Font& police, std::string_view ansi) {
  const bool graphique = page.graphique.started();
  // The font is set first so that text_width measures in it.
  if (graphique) page.graphique.set_font(police.qfont);
  const QFontMetrics mesure(police.qfont);
  int largeur = 0;
  size_t debut = 0;
  // With <=, an empty text measures 0 and a trailing newline adds an empty line. "ab\ncdef"
  // measures as "cdef".
  while (debut <= ansi.size()) {
    size_t fin = ansi.find('\n', debut);
    if (fin == std::string_view::npos) fin = ansi.size();
    const std::u16string ligne = texte_police(police, ansi.substr(debut, fin - debut));
    largeur = std::max(largeur, graphique ? page.graphique.text_width(ligne)
                                          : mesure.horizontalAdvance(QString::fromStdU16String(ligne)));
    debut = fin + 1;
  }
  return largeur;
}
