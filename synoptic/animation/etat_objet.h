#pragma once
// The run-time appearance of one object from its five variables: colours, moves,
// run-time values and the command mode, and how the refresh wipes its old shape.
#include <cstdint>
#include <functional>

#include "shell/projet/etat_run.h"

struct objet_ima_dyn;

// Erase modes returned to the refresh.
enum : int32_t {
  EFFACE_RIEN = 0,
  EFFACE_COPIE_PAGE = -1,   // nothing to erase, copy the whole page afterwards
  EFFACE_TRAIT = 1,         // redraw the old shape in its cleaning colour
  EFFACE_ZONE = 2,          // fill the old zone with the page colour (any other value too)
  EFFACE_IMAGE = -2
};

// What the page window lends to the evaluation of one copy.
struct contexte_animation {
  etat_run etat = etat_run::edition;
  // Set by a FILL object that asks for the whole page to be copied to the screen.
  bool copie_page_due = false;
  // An in-place list is open on the object being refreshed.
  bool liste_sur_objet = false;
  // Video viewer exchange and faceplate refresh of the object being refreshed;
  // empty until those windows exist.
  std::function<void(objet_ima_dyn&)> video;
  std::function<void(objet_ima_dyn&)> rafraichit_boite;
};

// The caller sets the copy's corners from the stored object first: the moves add
// to whatever corners the copy holds.
int32_t etat_objet(contexte_animation& contexte, objet_ima_dyn& copie);
