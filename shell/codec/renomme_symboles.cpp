/*
 * Renames whole-word symbols in one left-to-right pass, building the result aside and writing it
 * back only when something changed.
 */
#include "shell/codec/renomme_symboles.h"

#include <cctype>

namespace {

// What a cleaned symbol never holds: blanks, operators, brackets, separators, quotes.
bool separateur(char c) {
  static constexpr std::string_view separateurs = " \t\r\n()[],;:<>=+-*/%#.'\"";
  return c == '\0' || separateurs.find(c) != std::string_view::npos;
}

bool meme_texte(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

bool renomme_symboles(std::string& texte, const std::vector<renommage>& renommages) {
  bool change = false;
  std::string resultat;
  resultat.reserve(texte.size());
  size_t p = 0;
  while (p < texte.size()) {
    const renommage* trouve = nullptr;
    // A rename is tried only where a word can start: at the start of the text or after a separator
    // in the original text.
    if (p == 0 || separateur(texte[p - 1])) {
      for (const renommage& r : renommages) {
        if (r.ancien.empty() || r.nouveau.empty() || p + r.ancien.size() > texte.size()) continue;
        const size_t fin = p + r.ancien.size();
        if (!meme_texte(std::string_view(texte).substr(p, r.ancien.size()), r.ancien)) continue;
        // The old symbol must also end at a separator or at the end of the text, so LEVEL never
        // matches inside LEVEL2.
        if (fin < texte.size() && !separateur(texte[fin])) continue;
        // The longest match wins: with both A and A.B renamed, "A.B" is taken whole, because "."
        // is a separator.
        if (!trouve || r.ancien.size() > trouve->ancien.size()) trouve = &r;
      }
    }
    if (trouve) {
      // The comparison is case-sensitive, so a rename that only changes case counts as a change,
      // while a rename to the same spelling does not.
      if (texte.compare(p, trouve->ancien.size(), trouve->nouveau) != 0) change = true;
      resultat += trouve->nouveau;
      p += trouve->ancien.size();
    } else {
      resultat.push_back(texte[p]);
      ++p;
    }
  }
  if (change) texte = std::move(resultat);
  return change;
}
