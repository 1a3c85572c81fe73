#pragma once
// Command ids of the main menus, shared by both language builds.

enum commande_principale : int {
  CM_RESET_MESSAGES = 499,
  CM_A_PROPOS = 500,
  CM_FERMER = 502,
  CM_NOUVEAU = 503,
  CM_OUVRIR = 505,
  CM_QUITTER = 506,
  CM_ENREGISTRER = 507,
  CM_ENREGISTRER_SOUS = 508,
  CM_SOMMAIRE_PDF = 509,
  CM_EXPORTER = 514,
  CM_IMPORTER = 515,
  CM_RUN = 520,
  CM_STOP = 521,
  CM_PRIORITE = 523,
  CM_INIT_TEMPS = 530,
  CM_INIT_APPLI = 531,
  CM_INIT_CHRONO = 532,
  CM_POPUP_FORCAGE = 534,
  CM_RAZ_FORCAGE = 535,
  CM_LISTE_FORCAGE = 536,
  CM_POPUP_AIDE = 537,
  CM_POPUP_FENETRE = 538,
  CM_CHOIX_ECRAN = 539,
  CM_INSTANCE_0 = 540,  // 540..542: the three instance slots
  CM_VERROU = 545,
  CM_POPUP_DICO_STP = 5000,
  CM_DICO_EXPORTER = 5001,
  CM_DICO_IMPORTER = 5002,
  CM_DICO_INITIALISER = 5003,
  CM_POPUP_DICO_RUN = 5010,
  CM_DICO_CHOISIR = 5011,
  CM_LANGUE_0 = 5020,  // 5020 + i: language i of the dictionary
};

constexpr int nombre_instances = 3;
constexpr int max_langues_menu = 10;
