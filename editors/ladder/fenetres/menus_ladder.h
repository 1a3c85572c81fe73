#pragma once
// The menus of the instruction-list editor: MENU_L1 while editing and
// MENU_AIDE_PROG while running. Registered once by name.
constexpr const char* contexte_ladder = "liste_ladder";

enum commande_ladder : int {
  CM_LAD_CHERCHER = 652, CM_LAD_COLLER = 653, CM_LAD_COPIER = 654, CM_LAD_COUPER = 655, CM_LAD_MODIFIER = 656,
  CM_LAD_IMPRIMER = 657, CM_LAD_FERMER = 658, CM_LAD_AIDE = 659, CM_LAD_COMPTEUR = 660, CM_LAD_TEMPO = 661,
  CM_LAD_EQUATION = 662, CM_LAD_CALCUL = 663, CM_LAD_COMMENTAIRE = 664, CM_LAD_SUIVANT = 665,
  CM_LAD_COLLER_INCREMENT = 666, CM_LAD_COLLER_SUIVANT = 667, CM_LAD_VISUDYN = 690, CM_LAD_FERMER_2 = 506,
};

// The list box's right-click menu, passed on to the window as 655, 654, 653, 666, 667.
enum commande_clic_ladder : int {
  CM_CLIC_COUPER = 20000, CM_CLIC_COPIER = 20001, CM_CLIC_COLLER = 20002, CM_CLIC_INCREMENT = 20006,
  CM_CLIC_SUIVANT = 20009,
};

void enregistre_menus_ladder();
