#pragma once
// Run and Stop, the parts that need no window: checks, run tables, recorder and
// scenario, the thread, and what Stop restores. The main window calls them in the
// order of its Run and Stop commands.
#include <functional>
#include <string>

// Program pages: kinds and the "Grafcet" page. The number of the first literal page
// that is not compiled, or -1.
int run_pages_programmes();
// The project header says INIT (re-read the project, start from initial values).
bool run_avec_init();
// Run tables, GRAFCET index, INIT re-read, variables and "{Fnnm}" bindings; a bad
// binding calls `erreur_touche` with the symbol.
void run_prepare(const std::function<void(const std::string& symbole)>& erreur_touche);
// The recorder and the scenario file of the run.
void run_enregistrements();
// With INIT: the GRAFCET lists emptied and the initial situation set.
void run_situation_initiale();
// "Options Dev. mode : INIT:No  HORO:No  SCENAR:Without  PERIOD:100ms   PRIORITY:3".
std::string ligne_options();
// Starts the run thread with its priorities. False when an old thread still exists
// (nothing is touched) or when the system gives no thread (what Run set up goes back).
bool run_lance();

// Stop: asks the thread to end and waits for it (period + 1000 ms, then a journal
// line and state 2, the thread still existing until it ends); once it has ended
// the tables are put back (stop_restaure). False when Stop does not apply.
// `fermetures` closes the windows of the run before the wait.
bool stop_demande(const std::function<void()>& fermetures = {});
void stop_restaure();
