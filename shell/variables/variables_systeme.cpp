/*
 * Writes the system variable names and the colour integers into a project block, and resets single
 * variables. noms_systeme names bits 0..4 and integers 0..4. It then names integers 5..20 as
 * SYS_COLOR_ followed by a palette name, each holding its palette index as initial and current
 * value.
 */
#include "shell/variables/variables_systeme.h"

#include <string>

#include "shell/projet/projet_ouvert.h"
#include "shell/palette.h"

namespace {
const char* const noms_bits[bits_systeme] = {"SYS_TOP_DIXIEME", "SYS_TOP_CENTIEME", "SYS_INIT_GRAFCET",
                                             "SYS_INIT_APPLI", "SYS_RAZ_FORCAGE"};
const char* const noms_entiers[premier_entier_couleur] = {"SYS_HORLOGE_DIXIEME", "SYS_CYCLE_TANDORIL",
                                                          "SYS_PAGE_TANDORIL", "SYS_COEFF_TEMPS",
                                                          "SYS_COMPTEUR_ECHANGE"};
}  // namespace

void noms_systeme(uint8_t* bloc) {
  for (int i = 0; i < bits_systeme; ++i) variable_bloc(bloc, BIT, i).symbole(noms_bits[i]);
  for (int i = 0; i < premier_entier_couleur; ++i) variable_bloc(bloc, ENTIER, i).symbole(noms_entiers[i]);
  // Sixteen colours: integer 5 plus c holds index c, so integer 20 holds 15.
  for (int c = 0; c < 16; ++c) {
    fiche_variable& v = variable_bloc(bloc, ENTIER, premier_entier_couleur + c);
    v.symbole(std::string("SYS_COLOR_") + noms_couleurs_standard[c]);
    v.initiale(c);
    v.courante(c);
  }
}

void init_variable(uint8_t* bloc, int type, int index) {
  fiche_variable& v = variable_bloc(bloc, type, index);
  v.format(type == ENTIER ? 1 : type == REEL ? 3 : 0);
  v.initiale(0);
  v.courante(0);
  // The previous value is cleared along with the current one, so after a reset both are 0 and no
  // edge is seen until the value changes.
  v.precedente(0);
  v.symbole("");
  v.forcage(0);
}

void init_variable(int type, int index) { init_variable(projet().bloc, type, index); }
