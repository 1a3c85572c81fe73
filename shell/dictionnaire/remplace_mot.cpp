/*
 * Scans the text left to right with cherche_texte, which gives a 1-based position in the rest of
 * the text or 0 when the word is absent, and replaces each accepted match in place.
 */
#include "shell/dictionnaire/remplace_mot.h"

#include "shell/codec/comparaison_texte.h"

namespace {

bool separe_avant(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool separe_apres(char c) { return c == ' ' || c == '\n' || c == '\r'; }

}  // namespace

bool remplace_mot(std::string& texte, std::string_view mot, std::string_view remplacement, bool entiers) {
  if (mot.empty() || remplacement.empty()) return false;
  bool fait = false;
  size_t p = 0;
  while (p < texte.size()) {
    const int trouve = cherche_texte(mot, std::string_view(texte).substr(p));
    if (trouve == 0) break;
    const size_t debut = p + static_cast<size_t>(trouve) - 1;
    const size_t fin = debut + mot.size();
    const char avant = debut == 0 ? ' ' : texte[debut - 1];
    const char apres = fin >= texte.size() ? ' ' : texte[fin];
    if (!entiers || (separe_avant(avant) && separe_apres(apres))) {
      texte.replace(debut, mot.size(), remplacement);
      fait = true;
      // Resuming after the inserted text keeps it from being searched again, so a replacement that
      // contains the word cannot loop.
      p = debut + remplacement.size();
    } else {
      p = debut + mot.size();
    }
  }
  return fait;
}
