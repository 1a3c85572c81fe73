#include "runtime/blocs/installation_blocs.h"

#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/run/services_run.h"
#include "runtime/run/run_en_cours.h"
#include "shell/projet/projet_ouvert.h"

namespace {
int nombre_projet() { return projet().bloc ? nombre_blocs_table(projet().bloc) : 0; }
}  // namespace

void blocs_installe() {
  services.nombre_blocs = nombre_projet;
  services.blocs_init = [] { blocs_init(table_blocs_projet(), nombre_projet()); };
  services.blocs_calcule = [](int nombre, float pas_s) { blocs_calcule(table_blocs_projet(), nombre, pas_s); };
  services.liens_resout = [] {
    liens_resout(table_blocs_projet(), nombre_projet());
    run().liens_indices = true;
  };
  services.liens_restaure = [] {
    liens_restaure(table_blocs_projet(), nombre_projet());
    run().liens_indices = false;
  };
}
