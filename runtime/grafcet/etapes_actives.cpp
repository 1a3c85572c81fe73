/*
 * Keeps the run's active-step list in step with each step variable's activity byte. Activation
 * appends the step and sets the byte to 1; deactivation clears it and removes the step from the
 * list. A forced step is left alone in both directions.
 */
#include "runtime/grafcet/etapes_actives.h"

#include "runtime/grafcet/redessin_etapes.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/run_en_cours.h"

namespace {

void ecrit_activite(fiche_variable& f, int activite) {
  // Only the lowest byte holds activity, and the upper 24 bits are kept. Example: 0x1234AB00 with
  // 1 gives 0x1234AB01.
  f.courante(static_cast<int32_t>((static_cast<uint32_t>(f.courante()) & 0xFFFFFF00u) | activite));
}

}  // namespace

int etape_active(int etape) {
  if (!numero_etape_valide(etape)) return 0;
  if (run().grafcet.nombre_actives >= max_etapes_actives) {
    message_journal("Grafcet:", "Step Overflow", ERREUR);
    return 0;
  }
  fiche_variable* f = fiche_acces(ETAPE, etape);
  if (f->forcage()) return 0;
  for (int i = 0; i < run().grafcet.nombre_actives; ++i)
    if (run().grafcet.etapes_actives[i] == etape) return 0;
  ecrit_activite(*f, 1);
  run().grafcet.etapes_actives[run().grafcet.nombre_actives++] = etape;
  redessine_etape(etape);
  return 1;
}

int etape_desactive(int etape, int drapeau) {
  if (!numero_etape_valide(etape)) return drapeau;
  fiche_variable* f = fiche_acces(ETAPE, etape);
  if (f->forcage()) return drapeau;
  ecrit_activite(*f, 0);
  // The redraw happens only while running, whereas activation always redraws.
  if (projet().etat.load(std::memory_order_relaxed) == etat_run::en_marche) redessine_etape(etape);
  for (int i = 0; i < run().grafcet.nombre_actives;) {
    // Swap-remove: the last entry fills the slot and is examined next, so every occurrence is
    // dropped.
    if (run().grafcet.etapes_actives[i] == etape) run().grafcet.etapes_actives[i] = run().grafcet.etapes_actives[--run().grafcet.nombre_actives];
    else ++i;
  }
  return 0;
}
