#include "shell/provisoire/services_a_venir.h"

void efface_mode_superviseur() {}
void initialise_tables_run() {}

int base_temps_init(int periode_ms) { return periode_ms; }
std::string info_systeme() { return "Available memory: ???"; }
void priorites_regle() {}
float charge_uc_actuelle() { return 0.0f; }
bool cycle_en_retard() { return false; }
bool grille_synoptique_visible() { return false; }

bool clavier_run(int, bool) { return false; }

void cree_imprimante() {}

std::vector<std::string> langues_dictionnaire() { return {}; }
