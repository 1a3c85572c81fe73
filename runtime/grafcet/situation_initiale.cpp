/*
 * Resets evolution to its initial situation. The enabled list is emptied, and each listed active
 * step is unforced and cleared. Then every step whose indexed cell is an initial step is activated
 * and its transitions are enabled.
 */
#include "runtime/grafcet/situation_initiale.h"

#include "runtime/grafcet/etapes_actives.h"
#include "runtime/grafcet/redessin_etapes.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "runtime/grafcet/validation_etape.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/run_en_cours.h"

void grafcet_init() {
  run().grafcet.nombre_validees = 0;
  while (run().grafcet.nombre_actives > 0) {
    // Popped from the end until the list is empty. Steps not in the list keep their activity bytes
    // and their forcing.
    const int etape = run().grafcet.etapes_actives[--run().grafcet.nombre_actives];
    fiche_variable* f = fiche_acces(ETAPE, etape);
    if (f->forcage()) {
      f->forcage(0);
      // The "[F%d]" count follows the flags it counts.
      projet().nombre_forcages.fetch_sub(1, std::memory_order_relaxed);
    }
    f->courante(static_cast<int32_t>(static_cast<uint32_t>(f->courante()) & 0xFFFFFF00u));
    if (projet().etat.load(std::memory_order_relaxed) == etat_run::en_marche) redessine_etape(etape);
  }
  for (int etape = 0; etape < nombre_etapes_grafcet; ++etape) {
    const position_case& p = run().grafcet.index_etapes[etape];
    if (!position_valide(p) || case_lue(projet().bloc, p).nature() != CASE_ETAPE_INITIALE) continue;
    if (etape_active(etape)) etape_aval(etape, 0);
  }
}
