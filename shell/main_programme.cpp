// The main program: the command line, the project block and the application
// object, in the start order, and every way the program ends.
#include "shell/main_programme.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/program_folder.h"
#include "platform/qt/display_loss.h"
#include "platform/qt/session_end.h"
#include "resources/edition.h"
#include "runtime/run/fil_run.h"
#include "shell/demarrage/demarrage.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/traductions.h"
#include "shell/main_fenetres.h"
#include "shell/projet/sauvegarde_secours.h"
#include "synoptic/objets/catalogue_objets.h"

namespace {

std::atomic<bool> fin_immediate{false};

// The display is gone (the X server ended, say): Qt would end the program with
// exit(1), destroying what the run thread still uses. The program ends as a
// session end past its bound does, with the project saved and its registry slot
// left for the next program to take over.
void affichage_perdu() {
  if (fin_immediate.exchange(true)) return;
  sauve_avant_fin("Program end", "The display was lost");
  platform::end_process_now(1);
}

// Any other exit() while the run thread lives (a library's own) ends the same way,
// with the status it was given.
void sortie_pendant_run(int statut) {
  if (!fil_run_existe()) return;
  if (!fin_immediate.exchange(true)) sauve_avant_fin("Program end", "The program was ended while running");
  platform::end_process_now(statut);
}

}  // namespace

int programme_principal(int argc, char** argv) {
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
  // After what main builds, so that it runs before their destruction.
  platform::on_display_lost(&affichage_perdu);
  platform::call_on_exit(&sortie_pendant_run);
  masque_exceptions_flottantes();
  const int code = appli.run();
  // Returning destroys the mutexes and blocks a run thread still ending would use.
  if (fil_run_existe()) platform::end_process_now(code);
  return code;
}
