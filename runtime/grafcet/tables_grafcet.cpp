/*
 * Only the counts are reset; the entries past them are ignored from then on.
 */
#include "runtime/grafcet/tables_grafcet.h"
#include "runtime/run/run_en_cours.h"


void vide_listes_grafcet() {
  run().grafcet.nombre_actives = 0;
  run().grafcet.nombre_validees = 0;
}
