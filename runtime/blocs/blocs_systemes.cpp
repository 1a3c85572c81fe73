// The system blocks by group.
#include "runtime/blocs/blocs_pid.h"
#include "runtime/blocs/travail_bloc.h"

bool equation_filtre(travail_bloc& w);
bool equation_transport(travail_bloc& w);

// Each group returns false for a type it does not handle, so the first that matches evaluates the
// block and the later ones are not called.
bool equation_systeme(travail_bloc& w) { return equation_filtre(w) || equation_transport(w) || equation_pid(w); }
