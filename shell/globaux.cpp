#include "shell/globaux.h"

std::string dossier_programme;
std::string nom_programme;
std::string dossier_projet;
std::string nom_projet;
std::string fichier_projet;
std::string texte_version;
std::string langue_courante = "??";

int32_t mode_lancement = 0;
int32_t ecran_courant = 0;
int32_t nombre_ecrans = 1;
zone_ecran ecrans[max_ecrans];

COLORREF palette[taille_palette];

uint8_t* projet = nullptr;

std::atomic<int32_t> etat_run{0};
std::atomic<uint8_t> verrou_actif{0};

int32_t masque_impression = 0;
