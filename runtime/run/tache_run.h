#pragma once
// The run thread: start, one cycle, pacing, and what follows the loop. tache_run
// runs them all; tests drive the steps one by one on a virtual clock.
#include <atomic>
#include <cstdint>

// The thread function.
void tache_run();

void tache_demarre();
// One cycle, from the commands to the external-stop test (pacing apart).
void cycle_execute();
// Waits for the next period, to an absolute target; a late cycle is not made up.
void cycle_rythme();
// After the loop: the commands still in the ring, the final pass, the ending.
void tache_termine();

// True on the run thread (its posts never open a dialog).
bool dans_tache_run();
// Tests that drive the steps from their own thread leave it with this.
void quitte_tache_run();

// The time factor clamped to 0..10000 %.
constexpr int32_t coeff_temps_max = 10000;
