// The main program's entry: the command line, the project block and the
// application object, in the start order.
#include <filesystem>
#include <string>
#include <vector>

#include "editors/grafcet/fenetres/enregistre_page_graphe.h"
#include "editors/litteral/fenetres/enregistre_litteral.h"
#include "platform/program_folder.h"
#include "editors/fonctions/fenetres/enregistre_outils_fonction.h"
#include "editors/fonctions/fenetres/enregistre_page_fonction.h"
#include "resources/edition.h"
#include "shell/demarrage/demarrage.h"
#include "shell/fenetres/cnf_app.h"
#include "shell/fenetres/cnf_exch.h"
#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/rapport_impression.h"
#include "shell/fenetres/traductions.h"
#include "editors/ladder/fenetres/enregistre_liste_ladder.h"
#include "runtime/fenetres/horodateur.h"
#include "runtime/fenetres/scenario.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/objets/catalogue_objets.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::error_code erreur;
  std::string courant = std::filesystem::current_path(erreur).string();
  std::string programme = platform::executable_path();
  if (programme.empty()) programme = argv[0];
  if (!prepare_demarrage(arguments, programme, courant)) return code_sortie_memoire;

  dor32_appli appli(argc, argv);
  if (edition.traductions) installe_traductions(edition.traductions);
  choisit_langue_objets(std::string(edition.langue) == "fr" ? langue_objets::francais : langue_objets::anglais);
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
  masque_exceptions_flottantes();
  return appli.run();
}
