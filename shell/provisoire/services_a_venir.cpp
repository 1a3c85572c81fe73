#include "shell/provisoire/services_a_venir.h"

void efface_mode_superviseur() {}
void initialise_tables_run() {}

bool grille_synoptique_visible() { return false; }


void cree_imprimante() {}

std::vector<std::string> langues_dictionnaire() { return {}; }
