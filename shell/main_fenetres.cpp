/*
 * Calls each window module's registration function in a fixed sequence, with no arguments and no
 * result. After it returns, the links those modules serve are installed. A module left out of the
 * sequence leaves its required links uninstalled, and liaisons_requises_manquantes and
 * journalise_liaisons_manquantes then report them.
 */
#include "shell/main_fenetres.h"

#include "editors/fonctions/fenetres/enregistre_outils_fonction.h"
#include "editors/fonctions/fenetres/enregistre_page_fonction.h"
#include "editors/grafcet/fenetres/enregistre_page_graphe.h"
#include "editors/ladder/fenetres/enregistre_liste_ladder.h"
#include "editors/litteral/fenetres/enregistre_litteral.h"
#include "runtime/fenetres/horodateur.h"
#include "runtime/fenetres/scenario.h"
#include "shell/fenetres/cnf_app.h"
#include "shell/fenetres/cnf_exch.h"
#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/rapport_impression.h"
#include "synoptic/fenetres/enregistre_page_ima.h"

void enregistre_fenetres() {
  enregistre_page_ima();
  enregistre_page_graphe();
  enregistre_page_fonction();
  enregistre_outils_fonction();
  enregistre_cnf_app();
  enregistre_cnf_exch();
  enregistre_col_choix();
  enregistre_page_var();
  enregistre_rapport_impression();
  enregistre_liste_ladder();
  enregistre_litteral();
  enregistre_scenario();
  enregistre_horodateur();
}
