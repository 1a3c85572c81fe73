// The main program's entry: the command line, the project block and the
// application object, in the start order.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/program_folder.h"
#include "platform/qt/session_end.h"
#include "resources/edition.h"
#include "runtime/run/fil_run.h"
#include "shell/demarrage/demarrage.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/traductions.h"
#include "shell/main_fenetres.h"
#include "synoptic/objets/catalogue_objets.h"

int main(int argc, char** argv) {
  // A logout or a shutdown in the first moments is kept until the main window
  // can stop, save and close as it does later.
  platform::catch_session_end_signals();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::error_code erreur;
  std::string courant = std::filesystem::current_path(erreur).string();
  std::string programme = platform::executable_path();
  if (programme.empty()) programme = argv[0];
  if (!prepare_demarrage(arguments, programme, courant)) return code_sortie_memoire;

  dor32_appli appli(argc, argv);
  if (edition.traductions) installe_traductions(edition.traductions);
  choisit_langue_objets(std::string(edition.langue) == "fr" ? langue_objets::francais : langue_objets::anglais);
  enregistre_fenetres();
  masque_exceptions_flottantes();
  const int code = appli.run();
  // Returning destroys the mutexes and blocks a run thread still ending would use.
  if (fil_run_existe()) platform::end_process_now(code);
  return code;
}
