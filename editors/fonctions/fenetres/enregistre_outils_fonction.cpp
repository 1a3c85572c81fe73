/*
 * Fills the function page's service slots with the block chooser, the block properties dialog and
 * the Bode tool, then gives the chart's curve fit the couples of a block; meant to run once at
 * start.
 */
#include "editors/fonctions/fenetres/enregistre_outils_fonction.h"

#include "editors/fonctions/fenetres/bode_trace.h"
#include "editors/fonctions/fenetres/couple_fct.h"
#include "editors/fonctions/fenetres/fonction_choix.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/fonctions/fenetres/renseigne_fct.h"
#include "runtime/fenetres/horodateur.h"

void enregistre_outils_fonction() {
  services_page_fonction& s = services_fonction();
  s.fonction_choix = choisit_type_bloc;
  s.renseigne_fct = renseigne_bloc;
  s.bode_trace = bode_trace;
  // The chart's curve fit shows the couples of its Polynomial block.
  services_horo().couples = couples_bloc;
}
