// The main program: the command line, the project block and the application
// object, in the start order, and every way the program ends.
#include "shell/main_programme.h"

#include <atomic>
#include <cstdint>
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

// A library's exit() on this thread while the run thread lives: before anything
// with static storage is destroyed (the run thread would meet it), the run is
// stopped and waited for, then the project is saved.
constexpr uint32_t attente_arret_sortie_ms = 5000;
bool sauve_a_la_sortie = false;

void avant_sortie() {
  if (!fil_run_existe() || fin_immediate.exchange(true)) return;
  fil_run_demande_arret();
  const bool arrete = fil_run_attend(attente_arret_sortie_ms);
  sauve_avant_fin("Program end", "The program was ended while running");
  // A run thread that has not ended still uses what exit() is about to destroy.
  if (!arrete) platform::end_process_now(1);
  sauve_a_la_sortie = true;
}

// The program then ends with the status exit() was given. An exit() from another
// thread while the run lives ends the same way, the run left going.
void apres_sortie(int statut) {
  if (sauve_a_la_sortie) platform::end_process_now(statut);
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
  platform::call_first_at_exit(&avant_sortie);
  platform::call_on_exit(&apres_sortie);
  masque_exceptions_flottantes();
  const int code = appli.run();
  // Returning destroys the mutexes and blocks a run thread still ending would use.
  if (fil_run_existe()) platform::end_process_now(code);
  return code;
}
