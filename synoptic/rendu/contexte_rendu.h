#pragma once
// What the preparation and the zone of an object read besides the object: the
// scroll offset, the run state, whether the graphics layer is up, the project
// block and the 3D slots. The page window fills one per redraw.
#include <cstdint>

#include "shell/liaisons/liaison.h"
#include "shell/projet/etat_run.h"
#include "synoptic/objets/etat_page.h"

struct contexte_rendu {
  int32_t defilement_x = 0, defilement_y = 0;
  bool gdip_pret = false;
  etat_run etat = etat_run::edition;
  // The run thread refreshes by whole pages.
  bool rafraichit_par_pages = false;
  uint8_t* bloc = nullptr;  // the project block
  int32_t page = 0;
  const contexte_3d* slots_3d = nullptr;
};

// What the preparation of an object asks of the page window.
struct liaisons_rendu_t {
  static constexpr const char* table = "liaisons_rendu";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // The drawing thread: the animation of an animated object (its state
  // evaluated, colours and values set in the copy); returns the erase mode.
  // Without it an animated object is previewed as a still one.
  liaison<int(objet_ima_dyn& copie, const contexte_rendu& contexte)> anime_objet{table, "anime_objet", fil::appelant,
                                                                                besoin::requise};
};
liaisons_rendu_t& liaisons_rendu();

// The value behind an operand as a real (reals from their bits, others converted).
float valeur_reelle(const operande& op);
