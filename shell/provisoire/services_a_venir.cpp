#include "shell/provisoire/services_a_venir.h"

void vide_symboles_recents() {}
void pointe_tables_variables() {}
void efface_mode_superviseur() {}
void rafraichit_horloge_locale() {}
void table_fonctions_init() {}
void initialise_tables_run() {}

int base_temps_init(int periode_ms) { return periode_ms; }
std::string info_systeme() { return "Available memory: ???"; }
void priorites_regle() {}
float charge_uc_actuelle() { return 0.0f; }
int nombre_forcages_actuel() { return 0; }
bool cycle_en_retard() { return false; }
bool grille_synoptique_visible() { return false; }

bool clavier_run(int, bool) { return false; }

void cree_imprimante() {}

bool ouvre_projet_demarrage() { return false; }
void ferme_session() {}

bool noms_instances(int, std::vector<std::string>&) { return false; }
void active_instance(int) {}

std::vector<std::string> langues_dictionnaire() { return {}; }
