#pragma once
// The box built-ins' state: the slot of "Tandoril Boxes" chosen by BoxSelect,
// and the box programs that BoxInit started.
#include <atomic>
#include <cstdint>

// -1 none; kept across runs.

// How long BoxClose waits for a box program to end after its close request.
constexpr int attente_fermeture_boite_ms = 1000;

// The process id BoxInit started for slot n (0 none or out of range).
int processus_boite(int n);
