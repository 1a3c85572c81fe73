#include "runtime/run/tables_run.h"

#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/run/fichier_scenario.h"

int32_t touches_fonction[nombre_touches_fonction][4];
int32_t nombre_variables[nombre_types_var];
std::atomic<int32_t> pages_affichees[nombre_genres_vues];
std::atomic<int32_t> demandes_redessin[nombre_genres_vues];
int32_t page_grafcet_prog = 0;
std::unique_ptr<enregistreur_hvs> enregistreur;
std::unique_ptr<fichier_scenario> scenario;
int32_t mode_scenario = 0;
std::atomic<bool> mode_superviseur{false};

void tables_run_raz() {
  for (auto& t : touches_fonction)
    for (int32_t& b : t) b = -1;
  for (int32_t& n : nombre_variables) n = 0;
  for (auto& p : pages_affichees) p = -1;
  for (auto& d : demandes_redessin) d = 0;
  // The first cycle draws the synoptic page shown.
  demandes_redessin[0] = 1;
  page_grafcet_prog = 0;
  enregistreur.reset();
  scenario.reset();
  mode_scenario = 0;
}
