/*
 * Plugs the block evaluator and the link conversions into the run hooks, and keeps
 * run().liens_indices true exactly while the project's links hold block indexes rather than cells.
 */
#include "runtime/blocs/installation_blocs.h"

#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/projet_ouvert.h"

namespace {
// No project block data gives 0 blocks, so every hook below then works on an empty table.
int nombre_projet() { return projet().bloc ? nombre_blocs_table(projet().bloc) : 0; }
}  // namespace

void blocs_installe() {
  liaisons_run().nombre_blocs = nombre_projet;
  liaisons_run().blocs_init = [] { blocs_init(table_blocs_projet(), nombre_projet()); };
  liaisons_run().blocs_calcule = [](int nombre, float pas_s) { blocs_calcule(table_blocs_projet(), nombre, pas_s); };
  // The flag is set only after the conversion, so the edit hook below never sees it set over links
  // still holding cells.
  liaisons_run().liens_resout = [] {
    liens_resout(table_blocs_projet(), nombre_projet());
    run().liens_indices = true;
  };
  liaisons_run().liens_restaure = [] {
    liens_restaure(table_blocs_projet(), nombre_projet());
    run().liens_indices = false;
  };
  // A copy taken while links hold indexes is turned back to cells, so the editor and the file only
  // ever see cells.
  liaisons_projet().forme_edition_blocs = [](uint8_t* copie) {
    if (run().liens_indices.load()) liens_restaure(&bloc_fonction_bloc(copie, 0), nombre_blocs_table(copie));
  };
}
