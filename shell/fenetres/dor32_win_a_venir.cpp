// Commands and timers of the main window whose services are not written yet:
// Run, Stop, Lock, the initialisations, the forcing list, and the
// run-time timers. Each lands here and does nothing until its service comes.
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_win_bibliotheque.h"
#include "shell/fenetres/dor32_win_dictionnaire.h"
#include "shell/fenetres/dor32_win_run.h"

void dor32_win::commande_a_venir(int id) {
  if (commande_dictionnaire(*this, id)) return;
  if (commande_bibliotheque(*this, id)) return;
  commande_controle_run(*this, id);
}

void dor32_win::timer_a_venir(int id) { timer_controle_run(*this, id); }
