#pragma once
// Background colour of each status gadget, by the state of the run.
#include "shell/demarrage/programme_en_cours.h"
#include "shell/projet/etat_run.h"

struct situation_gadgets {
  etat_run etat = etat_run::edition;
  float charge_uc = 0;        // percent
  int nombre_forcages = 0;
  bool grille_visible = false;  // synoptic page open and shown with its grid
  bool cycle_en_retard = false;
};

struct fond_gadget {
  bool peint = true;           // false: nothing is painted (run state 2 or above)
  bool fond_propre = false;    // the gadget's own background colour
  COLORREF couleur = 0;        // otherwise this one
  int delai_effacement = 0;    // message gadget: timer 12000 armed again with this, 0 none
};

constexpr COLORREF couleur_etat_edition = 0xFFFFC0;
constexpr int timer_effacement_message = 12000;

fond_gadget fond_du_gadget(int gadget, const std::string& texte, int couleur_message,
                           const situation_gadgets& s);
