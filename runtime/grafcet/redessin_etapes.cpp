/*
 * Looks up the step's cell in the run index and passes it to liaisons_run for redrawing. An
 * invalid or cell-less step number does nothing.
 */
#include "runtime/grafcet/redessin_etapes.h"

#include "runtime/grafcet/tables_grafcet.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"

void redessine_etape(int etape) {
  if (!numero_etape_valide(etape)) return;
  const position_case& p = run().grafcet.index_etapes[etape];
  if (p.page >= 0) liaisons_run().etape_redessinee(p.page, p.colonne, p.rangee);
}
