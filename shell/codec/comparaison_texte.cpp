/*
 * Wildcard search that ignores case and exact comparison of byte strings; only the ASCII letters a
 * to z fold to upper case.
 */
#include "shell/codec/comparaison_texte.h"

namespace {

char majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int cherche_texte(std::string_view motif, std::string_view texte) {
  if (texte.empty() || motif.size() > texte.size()) return 0;
  for (size_t debut = 0; debut + motif.size() <= texte.size(); ++debut) {
    size_t j = 0;
    while (j < motif.size() && (motif[j] == '?' || majuscule(motif[j]) == majuscule(texte[debut + j]))) ++j;
    // The result is 1-based, so "#" in "16#FF" gives 3, which is also the 0-based index just past
    // it.
    if (j == motif.size()) return static_cast<int>(debut) + 1;
  }
  return 0;
}

int texte_egal(std::string_view a, std::string_view b) {
  if (a.empty() || a != b) return 0;
  return static_cast<int>(a.size());
}
