/*
 * Puts the run tables back to their pre-run values. Function keys become unbound, counts go to
 * zero, views show nothing, and any recorder or scenario left from before is destroyed.
 */
#include "runtime/run/tables_run.h"

#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/run/fichier_scenario.h"
#include "runtime/run/run_en_cours.h"


void tables_run_raz() {
  for (auto& t : run().touches_fonction)
    for (int32_t& b : t) b = -1;
  for (int32_t& n : run().nombre_variables) n = 0;
  for (auto& p : run().pages_affichees) p = -1;
  for (auto& d : run().demandes_redessin) d = 0;
  // The first cycle draws the synoptic page shown.
  run().demandes_redessin[0] = 1;
  run().page_grafcet_prog = 0;
  run().enregistreur.reset();
  run().scenario.reset();
  run().mode_scenario = 0;
}
