#pragma once
// Activating the steps below a fired transition.
#include <cstdint>

#include "enregistrements/case_grafcet.h"

// What a run activates: steps and destination links (jumps).
constexpr uint8_t mode_activation = CASE_ETAPE | CASE_DESTINATION;

// Activates every step below the transition's lower-edge line whose kind is in
// the mode (a jump activates its destination), then reports a structure fault;
// false when one was reported or the cell is not on the pages.
bool transition_aval(int page, int colonne, int rangee, int mode);
