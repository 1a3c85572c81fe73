#include "shell/provisoire/services_a_venir.h"

void vide_symboles_recents() {}
void pointe_tables_variables() {}
void efface_mode_superviseur() {}
void rafraichit_horloge_locale() {}
void initialise_tables_run() {}

bool grille_synoptique_visible() { return false; }


void cree_imprimante() {}

std::vector<std::string> langues_dictionnaire() { return {}; }
