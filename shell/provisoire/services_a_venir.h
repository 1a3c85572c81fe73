#pragma once
// Stand-ins for services of the shell and the run-time engine that are not
// written yet. Each does nothing visible (or gives the answer of "not there")
// and goes away when the real service lands.
#include <string>
#include <vector>

// Run-time tables put to their values before any Run (steps, transitions,
// block mode, function keys, redraw requests, recorder, run thread flags).
void initialise_tables_run();

// Timer resolution asked for; returns the smallest period obtained.
int base_temps_init(int periode_ms);
// "Available memory: ..." and the system's word size.
std::string info_systeme();
// Process and thread priorities from the project header.
void priorites_regle();
// Run-time figures the status bar colours follow.
float charge_uc_actuelle();
bool cycle_en_retard();
// The synoptic page window is open, shown and shows its grid.

// Run keyboard: true when the key was consumed.
bool clavier_run(int touche_virtuelle, bool touche_systeme);


