#pragma once
// ScreenParam and MouseCtrl worked out on copies of the frame's placement, the
// monitors and the cursor; the main window applies what comes out.
#include <cstdint>

#include "shell/demarrage/programme_en_cours.h"

struct placement_cadre {
  int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
  bool operator==(const placement_cadre&) const = default;
};

struct etat_ecrans {
  placement_cadre cadre;
  int32_t ecran_courant = 0;  // 0..max_ecrans-1
  int32_t nombre_ecrans = 1;
  const zone_ecran* ecrans = nullptr;  // max_ecrans work areas
  int32_t zoom = 0;                    // the synoptic page window's zoom in %
};

struct issue_ecran {
  bool ecrit = false;  // a result other than the cleared accumulator
  int32_t resultat = 0;
  bool place = false;  // the frame moved to etat.cadre and shown
  bool largeur_vue = false, hauteur_vue = false;  // also the main window's view size
};

// One ScreenParam subcommand; `etat` receives the new placement and monitor.
issue_ecran parametre_ecran(int32_t a, int32_t b, etat_ecrans& etat);

struct issue_souris {
  int32_t resultat = -1;
  bool deplace = false;
  int32_t x = 0, y = 0;  // where the cursor goes
};

// One MouseCtrl subcommand with the cursor at (x, y).
issue_souris commande_souris(int32_t a, int32_t b, int32_t x, int32_t y, const zone_ecran* ecrans, int32_t nombre);
