#pragma once
// The menus of the literal editor: MENU_LITT while editing, MENU_AIDE_PROG while
// running (shared with the instruction-list editor). Registered once by name.
constexpr const char* contexte_litteral = "litteral";

enum commande_litteral : int {
  CM_LITT_FERMER = 658, CM_LITT_FERMER_2 = 506, CM_LITT_IMPRIMER = 657, CM_LITT_VALIDER = 674,
  CM_LITT_COUPER = 655, CM_LITT_COPIER = 654, CM_LITT_COLLER = 653, CM_LITT_ANNULER = 673,
  CM_LITT_AIDE = 659, CM_LITT_VISUDYN = 690, CM_LITT_RUN = 35000,
};
// The "&Insert" pop-up goes at this place of the bar, after "&Edit".
constexpr int place_menu_inserer = 4;

void enregistre_menus_litteral();
