#pragma once
// The menus of the GRAFCET window: MENU_G1 in the edit state, MENU_VISUDYN
// while running, and the commands of its pop-up menu.
constexpr const char* contexte_grafcet = "page_graphe";

enum commande_grafcet : int {
  CM_GRF_AIDE = 600, CM_GRF_COLLER = 601, CM_GRF_COPIER = 602, CM_GRF_COUPER = 603, CM_GRF_RENUMEROTER = 604,
  CM_GRF_IMPRIMER = 606, CM_GRF_FERMER = 607, CM_GRF_VERIFIER = 610,
  CM_GRF_SELECTION = 619, CM_GRF_ETAPE_INITIALE = 620, CM_GRF_ETAPE = 621, CM_GRF_TRANSITION = 622,
  CM_GRF_DESTINATION = 623, CM_GRF_ORIGINE = 624, CM_GRF_ET = 625, CM_GRF_OU = 626, CM_GRF_LIEN_BAS = 627,
  CM_GRF_VISUDYN = 690, CM_GRF_FERMER_2 = 506,
  CM_GRF_POPUP_COUPER = 20000, CM_GRF_POPUP_COPIER = 20001, CM_GRF_POPUP_COLLER = 20002,
  CM_GRF_PROPRIETES = 20003,
};

// Registers MENU_G1, and MENU_VISUDYN when no other window did.
void enregistre_menus_grafcet();
