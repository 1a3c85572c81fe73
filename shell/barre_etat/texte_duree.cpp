/*
 * Formats milliseconds as hours:minutes:seconds: 90061001 gives "25:01:01(001)", and a negative
 * value gives zeros.
 */
#include "shell/barre_etat/texte_duree.h"

#include <cstdio>

std::string texte_duree(int64_t ms, bool avec_ms) {
  if (ms < 0) ms = 0;
  const long long h = ms / 3600000, m = ms / 60000 % 60, s = ms / 1000 % 60, r = ms % 1000;
  char texte[48];
  if (avec_ms) {
    std::snprintf(texte, sizeof texte, "%02lld:%02lld:%02lld(%03lld)", h, m, s, r);
  } else {
    std::snprintf(texte, sizeof texte, "%02lld:%02lld:%02lld", h, m, s);
  }
  return texte;
}
