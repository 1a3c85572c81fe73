/*
 * Builds the step-number-to-cell index by scanning the block's pages. It fills either a table
 * given by the editor's check or the run tables.
 */
#include "runtime/grafcet/index_etapes.h"

#include "runtime/grafcet/tables_grafcet.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

void construit_index(const uint8_t* bloc, index_etapes& index) {
  // Cleared first, so any number that no step cell bears keeps page -1.
  for (auto& p : index) p = position_case{};
  for (int page = 0; page < nombre_pages_grafcet; ++page)
    for (int x = 0; x < colonnes_grafcet; ++x)
      for (int y = 0; y < rangees_grafcet; ++y) {
        const case_grafcet& c = case_lue(bloc, page, x, y);
        if (!est_etape(c)) continue;
        const int32_t n = c.variable().valeur();
        if (numero_etape_valide(n)) index[n] = position_case{page, x, y};
      }
}

void grafcet_index() { construit_index(projet().bloc, run().grafcet.index_etapes); }
