/*
 * Runs one GRAFCET evolution and plugs step activation into the variable writer. The firing pass
 * deactivates the steps above each fireable transition and marks the entries fired or dropped. The
 * activation pass removes every marked entry and activates what lies below the fired ones. The
 * newly active steps then enable their transitions.
 */
#include "runtime/grafcet/evolution_grafcet.h"

#include "runtime/grafcet/activation_aval.h"
#include "runtime/grafcet/etapes_actives.h"
#include "runtime/grafcet/franchissement.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "runtime/grafcet/transitions_validees.h"
#include "runtime/grafcet/validation_etape.h"
#include "shell/variables/liaisons_ecriture.h"
#include "runtime/run/run_en_cours.h"

namespace {

int passe_franchissement() {
  int franchie = 0;
  for (int k = 0; k < run().grafcet.nombre_validees; ++k) {
    const int source = run().grafcet.transitions_validees[k].source;
    // An entry already fired or dropped earlier in this pass has a negative source and is skipped,
    // as is any entry with a false receptivity.
    if (source < 0 || !receptivite_vraie(k)) continue;
    transition_franchit(source, k);
    franchie = 1;
  }
  return franchie;
}

void passe_activation() {
  for (int k = 0; k < run().grafcet.nombre_validees;) {
    const transition_validee t = run().grafcet.transitions_validees[k];
    if (t.source >= 0) {
      ++k;
      continue;
    }
    if (t.source == SOURCE_FRANCHIE) transition_aval(t.page, t.colonne, t.rangee, mode_activation);
    // The last entry takes this place and is examined next.
    const int dernier = --run().grafcet.nombre_validees;
    run().grafcet.transitions_validees[k] = run().grafcet.transitions_validees[dernier];
    run().grafcet.receptivites_validees[k] = run().grafcet.receptivites_validees[dernier];
  }
}

}  // namespace

int grafcet_evolution() {
  const int franchie = passe_franchissement();
  // Steps appended from here on are the ones this evolution activated. Only they get their
  // transitions enabled, and only after all activation, so those transitions wait for the next
  // cycle.
  const int deja_actives = run().grafcet.nombre_actives;
  passe_activation();
  for (int i = deja_actives; i < run().grafcet.nombre_actives; ++i) etape_aval(run().grafcet.etapes_actives[i], 0);
  return franchie;
}

void grafcet_installe() {
  liaisons_ecriture().etape_active = etape_active;
  liaisons_ecriture().etape_aval = etape_aval;
  liaisons_ecriture().etape_desactive = etape_desactive;
}
