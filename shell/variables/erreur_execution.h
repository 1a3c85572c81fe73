#pragma once
// The run-time error code of the thread that evaluates: a built-in or an access
// stores a code here and carries on; the interpreter reports and clears it.
// Thread-local, so that a bad index met while the GUI thread draws or edits is
// never reported as a fault of the run thread.
#include <cstdint>

extern thread_local int32_t erreur_execution;

// A variable index outside 0..31 ("INDICE").
constexpr int32_t erreur_indice = 3;
