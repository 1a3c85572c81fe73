#pragma once
// The resets of a block after its equation: the initial one of the
// initialisation passes, and the one the reset operand asks for.
#include "runtime/blocs/travail_bloc.h"

void reset_initial(travail_bloc& w);
// Clears the type's state and returns the value the outputs from the first
// cleared port take (the manual output for the PIDs, 0 otherwise).
float reset_par_operande(travail_bloc& w);
