/*
 * Installs the GRAFCET, literal and block subsystems. It then fills the services table with
 * functions, through which other run code reaches GRAFCET actions, instance registration, external
 * stop and checks on pages.
 */
#include "runtime/run/installation_run.h"

#include "runtime/blocs/installation_blocs.h"
#include "runtime/grafcet/evolution_grafcet.h"
#include "runtime/grafcet/franchissement.h"
#include "runtime/grafcet/index_etapes.h"
#include "runtime/grafcet/situation_initiale.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "runtime/litteral/litteral_execute.h"
#include "runtime/run/registre_run.h"
#include "runtime/run/services_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "runtime/run/run_en_cours.h"
#include "enregistrements/bloc_dsk.h"
#include "enregistrements/bloc_projet.h"

void run_installe() {
  grafcet_installe();
  litteral_installe();
  blocs_installe();
  services.grafcet_index = [] { grafcet_index(); };
  services.grafcet_init = [] { grafcet_init(); };
  services.grafcet_vide = [] { vide_listes_grafcet(); };
  services.grafcet_evolution = [] { grafcet_evolution(); };
  // Deactivating a step is a crossing with -1 as its second argument.
  services.etape_desactive = [](int etape) { transition_franchit(etape, -1); };
  services.enregistre_instance = registre_enregistre;
  services.retire_instance = registre_retire;
  services.arret_externe = registre_arret_externe;
  services.videos_fermees = videos_fermees;
  installe_boites_creees([] { run().boite_choisie = -1; });
  // A program's request for a page without objects is refused.
  services.page_non_vide = [](int page) {
    // True only with a loaded project block, a page number within the synoptic pages, and at least
    // one object on that page.
    return projet().bloc && page >= 0 && page < nombre_pages_synoptique && compte_objets_page(projet().bloc, page) > 0;
  };
}
