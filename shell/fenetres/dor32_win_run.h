#pragma once
// Run control of the main window: Run, Stop, Lock, the initialisation commands,
// and the main-window timers of the running application.
#include <functional>

class dor32_win;

// The action of a run control command, empty when `id` is not one.
std::function<void()> commande_controle_run(dor32_win& w, int id);
// True when the timer is one of run control's (and was handled).
bool timer_controle_run(dor32_win& w, int id);

void ordre_run(dor32_win& w);
void ordre_stop(dor32_win& w);
void verrou_appli(dor32_win& w);

// The run thread's services that belong to the main window (timers, status texts,
// retained values), installed once when the window is made.
void installe_services_fenetre();

// The process and thread priorities of the open project's header.
void priorites_regle();
// What the status bar's run figures follow: the processor load and whether the
// cycle runs late.
float charge_uc_actuelle();
bool cycle_en_retard();
