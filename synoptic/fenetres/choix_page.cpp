#include "synoptic/fenetres/choix_page.h"

#include "synoptic/fenetres/page_ima.h"

// The choosers are not part of the program yet: every one answers Cancel.
int choisit_couleurs_page(page_ima&, uint32_t&, uint32_t&, bool, uint32_t& changements) {
  changements = 0;
  return 2;
}

int choisit_style_page(page_ima&, uint32_t, uint32_t, uint32_t, int16_t&, int16_t&, int16_t&, uint32_t& changements) {
  changements = 0;
  return 2;
}

int choisit_police_page(page_ima&, uint16_t&, uint16_t&) { return 2; }

int choisit_grille_page(page_ima&, uint32_t&, uint32_t, uint16_t&, int&) { return 2; }
