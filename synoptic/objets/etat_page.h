#pragma once
// What the synoptic page window keeps of the page it shows, apart from its
// widgets: the working copies, the staging area, the selection marks, the undo
// ring and the defaults of new objects. The window owns one; the run thread reads
// it while it draws.
#include <atomic>
#include <cstdint>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"

constexpr int nombre_annulations = 5;

struct etat_page {
  int32_t page = 0;
  int32_t operation = 0;
  int32_t modificateur = 1;
  int32_t nb_objets = -1;  // -1 before the first count
  int32_t marques[objets_par_page] = {};
  int32_t nb_selection = 0;
  int32_t cumul_fleches[2] = {};

  objet_ima_dyn tampon_copie[objets_par_page] = {};
  objet_ima_dyn copies[objets_par_page] = {};

  uint8_t annulations[nombre_annulations][taille_page_objets] = {};
  int32_t pages_annulation[nombre_annulations] = {-1, -1, -1, -1, -1};
  int32_t annulation_recente = -1;
  int32_t annulation_reference = -1;
  bool annulation_armee = false;

  uint32_t couleur_trait_defaut = 0;
  uint32_t couleur_fond_defaut = 0;
  uint32_t couleur_page = 0xFFFFFF;
  int16_t epaisseur_defaut = 1;
  int16_t style_trait_defaut = 0;
  int16_t style_fond_defaut = 6;
  int16_t police_defaut = 0;

  // Raised while the application runs instead of drawing; the run thread serves it.
  std::atomic<int32_t> demande_retrace{0};
};

// The mapped "Tandoril 3D" block (null when not mapped) and this instance's
// registry slot, the owner value of the 3D slots it uses.
struct contexte_3d {
  uint8_t* bloc = nullptr;
  int32_t instance = 0;
};
