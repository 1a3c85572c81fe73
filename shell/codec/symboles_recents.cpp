/*
 * Keeps the recent-symbol list as a fixed array that shifts by one for each new entry.
 */
#include "shell/codec/symboles_recents.h"

#include <algorithm>

#include "shell/codec/comparaison_texte.h"

std::array<std::string, nombre_symboles_recents> symboles_recents;

void symbole_recent(std::string_view symbole) {
  if (symbole.empty()) return;
  symbole = symbole.substr(0, longueur_symbole_recent);
  for (const std::string& s : symboles_recents)
    if (texte_egal(s, symbole)) return;
  // Slots 0 to 8 move to 1 to 9, and the symbol in slot 9 is lost.
  std::move_backward(symboles_recents.begin(), symboles_recents.end() - 1, symboles_recents.end());
  symboles_recents[0] = std::string(symbole);
}
