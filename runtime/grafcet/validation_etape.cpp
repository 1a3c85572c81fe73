/*
 * Enables the transitions below one step, or in check mode only checks its structure: the step
 * number leads through the run's step index to its cell, structure_etape reads what lies below
 * that cell in the project block, and faults go to signale_defaut.
 */
#include "runtime/grafcet/validation_etape.h"

#include "runtime/grafcet/structure_grafcet.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "runtime/grafcet/transitions_validees.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

int etape_aval(int etape, int controle) {
  if (!numero_etape_valide(etape)) return 0;
  const position_case cellule = run().grafcet.index_etapes[etape];
  if (!position_valide(cellule)) return 0;
  const aval_etape a = structure_etape(projet().bloc, cellule, controle != 0);
  if (a.derniere_rangee) return 0;
  if (a.defaut == NUMERO_ETAPE_INVALIDE) {
    signale_defaut(a.defaut, a.numero_invalide);
    return 0;
  }
  if (controle) {
    if (a.defaut == STRUCTURE_CORRECTE) return 1;
    signale_defaut(a.defaut, cellule);
    return 0;
  }
  // Line kind 1 enables each transition found; kind 2 enables only the last one listed, and only
  // when no joined step is inactive.
  if (a.lien == 1) {
    for (int i = 0; i < a.nombre_transitions; ++i) {
      const position_case& t = a.transitions[i];
      transition_ajoute(t.page, t.colonne, t.rangee, etape);
    }
  } else if (a.lien == 2 && !a.etape_inactive && a.nombre_transitions > 0) {
    const position_case& t = a.transitions[a.nombre_transitions - 1];
    transition_ajoute(t.page, t.colonne, t.rangee, etape);
  }
  return 1;
}
