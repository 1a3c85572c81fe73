/*
 * Keeps one flag per step number 0..31: reconstruit clears and refills them from every step cell
 * of every page, and numero_nouvelle_etape builds on apres_la_plus_haute.
 */
#include "editors/grafcet/etapes_utilisees.h"

void etapes_utilisees::reconstruit(const uint8_t* bloc) {
  for (uint8_t& d : drapeaux) d = 0;
  for (int p = 0; p < nombre_pages_grafcet; ++p)
    for (int x = 0; x < colonnes_grafcet; ++x)
      for (int y = 0; y < rangees_grafcet; ++y) {
        const case_grafcet& c = case_lue(bloc, p, x, y);
        if (est_etape(c)) marque(c.variable().valeur());
      }
}

int32_t etapes_utilisees::apres_la_plus_haute() const {
  // Scans down from 31, so the first set flag gives the answer; with steps 3 and 7 used it returns
  // 8.
  for (int32_t n = nombre_etapes_grafcet - 1; n >= 0; --n)
    if (drapeaux[n]) return n + 1;
  return 0;
}

int32_t etapes_utilisees::numero_nouvelle_etape() const {
  const int32_t n = apres_la_plus_haute();
  if (numero_etape_valide(n)) return n;
  // Reached only when 31 is used, so the lowest free number fills a gap.
  for (int32_t libre = 0; libre < nombre_etapes_grafcet; ++libre)
    if (!drapeaux[libre]) return libre;
  return -1;
}
