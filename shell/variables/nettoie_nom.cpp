/*
 * Rewrites a text in place, one character at a time, turning blanks and operator or bracket
 * characters into letters or underscores while keeping its length.
 */
#include "shell/variables/nettoie_nom.h"

#include <cstring>

namespace {

char remplace(char c) {
  // Square brackets become braces; any character not in this table, such as a letter or digit,
  // comes back as it was.
  static const char table[][2] = {{'(', '_'}, {')', '_'}, {',', '_'}, {';', '_'}, {':', '_'}, {'<', 'L'},
                                  {'>', 'G'}, {'=', 'E'}, {'+', 'P'}, {'-', 'M'}, {'*', 'X'}, {'/', 'D'},
                                  {'%', 'R'}, {'#', '_'}, {'.', '_'}, {'[', '{'}, {']', '}'}};
  if (c == ' ') return '_';
  for (const auto& r : table)
    if (c == r[0]) return r[1];
  return c;
}

}  // namespace

void nettoie_nom(std::string& texte) {
  // Each character is replaced on its own, so walking from the end gives the same result as
  // walking from the start.
  for (size_t i = texte.size(); i-- > 0;) texte[i] = remplace(texte[i]);
}

void nettoie_nom(char* texte) {
  for (size_t i = std::strlen(texte); i-- > 0;) texte[i] = remplace(texte[i]);
}
