/*
 * Keeps the run's enabled-transition list. Each entry holds a transition's cell, the step that
 * enabled it, and a pointer to its receptivity operand in the project block.
 */
#include "runtime/grafcet/transitions_validees.h"

#include "runtime/grafcet/tables_grafcet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/lecture_operande.h"
#include "runtime/run/run_en_cours.h"

int transition_ajoute(int page, int colonne, int rangee, int source) {
  if (!position_valide(page, colonne, rangee)) return 0;
  if (run().grafcet.nombre_validees >= max_transitions_validees) {
    message_journal("Grafcet:", "Transitions Overflow", ERREUR);
    return 0;
  }
  for (int i = 0; i < run().grafcet.nombre_validees; ++i) {
    const transition_validee& t = run().grafcet.transitions_validees[i];
    // A transition already in the list, whatever its source, is not added again.
    if (t.page == page && t.colonne == colonne && t.rangee == rangee) return 0;
  }
  const int k = run().grafcet.nombre_validees++;
  run().grafcet.transitions_validees[k] = transition_validee{page, colonne, rangee, source};
  run().grafcet.receptivites_validees[k] = &case_lue(projet().bloc, page, colonne, rangee).variable();
  return 1;
}

bool receptivite_vraie(int k) {
  if (k < 0 || k >= run().grafcet.nombre_validees) return false;
  // True when the low byte of the operand's value is nonzero. An index outside the list gives
  // false.
  return (valeur_operande(*run().grafcet.receptivites_validees[k]) & 0xFF) != 0;
}
