/*
 * Forwards arm and kill requests to the main window's timer set, and drops them while
 * minuterie_principale is null.
 */
#include "shell/demarrage/timers_principaux.h"

platform::TimerSet* minuterie_principale = nullptr;

void arme_timer_principal(int id, int ms) {
  if (minuterie_principale) minuterie_principale->arm(id, ms);
}

void tue_timer_principal(int id) {
  if (minuterie_principale) minuterie_principale->kill(id);
}
