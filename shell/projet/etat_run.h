#pragma once
// The run state of the open application, shared by the GUI and the run thread.
#include <cstdint>

enum class etat_run : int32_t {
  edition = 0,        // stopped: the project is edited
  en_marche = 1,      // the run thread cycles
  tache_finie = 2,    // the run thread left its loop (or Stop gave up waiting)
  demarrage = 3,      // Run is starting the thread
  arret_demande = 6,  // Stop asked the thread to end
  run_accepte = 7,    // Run accepted, the thread not started yet
};

// The number the journal lines and the exchange block carry.
constexpr int32_t numero(etat_run e) { return static_cast<int32_t>(e); }

// Run has begun and Stop has not been asked: accepted, starting or running.
constexpr bool en_route(etat_run e) {
  return e == etat_run::en_marche || e == etat_run::demarrage || e == etat_run::run_accepte;
}

// Between edit and running, either way: accepted, starting, stop asked, thread ended.
constexpr bool en_transition(etat_run e) { return e != etat_run::edition && e != etat_run::en_marche; }
