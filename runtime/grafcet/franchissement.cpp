/*
 * Fires an enabled transition by deactivating the steps above the step that enabled it, found
 * through the run index and the project's cells. It then updates the other entries that step
 * enabled.
 */
#include "runtime/grafcet/franchissement.h"

#include "runtime/grafcet/etapes_actives.h"
#include "runtime/grafcet/structure_grafcet.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "runtime/grafcet/transitions_validees.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

int transition_franchit(int etape, int k) {
  if (!numero_etape_valide(etape)) return 0;
  const position_case cellule = run().grafcet.index_etapes[etape];
  // A step with no cell, or one in the last row, has no link row below it, so nothing fires.
  if (!position_valide(cellule) || cellule.rangee >= derniere_rangee_grafcet) return 0;
  const etapes_jointes au_dessus = etapes_au_dessus(projet().bloc, cellule);
  if (au_dessus.numero_invalide.page >= 0) signale_defaut(NUMERO_ETAPE_INVALIDE, au_dessus.numero_invalide);
  int aucune = 1;
  // aucune stays 1 only if every call passed the flag back, meaning each step was forced or
  // invalid. One real deactivation returns 0.
  for (int i = 0; i < au_dessus.nombre; ++i) aucune = etape_desactive(au_dessus.numeros[i], aucune);
  if (aucune) return 0;
  for (int j = 0; j < run().grafcet.nombre_validees; ++j) {
    transition_validee& t = run().grafcet.transitions_validees[j];
    if (t.source != etape) continue;
    if (j == k) t.source = SOURCE_FRANCHIE;
    else if (!receptivite_vraie(j)) t.source = SOURCE_ABANDONNEE;
  }
  return 1;
}
