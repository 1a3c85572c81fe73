// The main program: the command line, the project block and the application
// object, in the start order, and every way the program ends.
#include "shell/main_programme.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/process.h"
#include "platform/program_folder.h"
#include "platform/qt/display_loss.h"
#include "platform/qt/message_box.h"
#include "platform/qt/session_end.h"
#include "resources/edition.h"
#include "runtime/run/controle_run.h"
#include "runtime/run/fil_run.h"
#include "shell/demarrage/demarrage.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/traductions.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/main_fenetres.h"
#include "shell/projet/sauvegarde_fin.h"
#include "synoptic/objets/catalogue_objets.h"

namespace {

// The first end to come saves and ends the program. Another one meanwhile, from
// another thread, waits for it instead of ending the program under its save; on
// the same thread (an end within an end) it goes no further.
std::atomic<bool> fin_commencee{false};
std::atomic<std::thread::id> fil_de_la_fin{};

bool commence_fin() {
  if (!fin_commencee.exchange(true)) {
    fil_de_la_fin = std::this_thread::get_id();
    return true;
  }
  if (fil_de_la_fin.load() != std::this_thread::get_id())
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  return false;
}

// On the GUI thread while the run goes: the views' open entries go into the ring
// (a value being typed, a push button held), then the run is stopped and waited
// for, so that its last drain executes them, and the tables are put back as Stop
// puts them back (its files closed, the current values made initial where the
// application asks it), so that the project is saved as Stop leaves it. False
// when the run did not end in time: the run still uses the tables.
constexpr uint32_t attente_arret_fin_ms = 5000;

bool arrete_run_avant_fin() {
  // Nobody answers a box any more: one that comes takes its cautious answer.
  platform::set_boxes_unattended(true);
  if (!fil_run_existe()) return true;
  avant_arret();
  fil_run_demande_arret();
  if (!fil_run_attend(attente_arret_fin_ms)) return false;
  stop_restaure();
  return true;
}

// The display is gone (the X server ended, say): Qt would end the program with
// exit(1), destroying what the run thread still uses. The program ends as a
// session end past its bound does, with the project saved and its registry slot
// left for the next program to take over. Qt says so on the GUI thread only.
void affichage_perdu() {
  if (!commence_fin()) return;
  arrete_run_avant_fin();
  sauve_avant_fin("Program end", "The display was lost");
  platform::end_process_now(1);
}

// A library's exit() on this thread while the run thread lives: before anything
// with static storage is destroyed (the run thread would meet it), the run is
// stopped and waited for, then the project is saved.
bool sauve_a_la_sortie = false;

void avant_sortie() {
  if (!fil_run_existe() || !commence_fin()) return;
  const bool arrete = arrete_run_avant_fin();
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
  if (commence_fin()) sauve_avant_fin("Program end", "The program was ended while running");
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
