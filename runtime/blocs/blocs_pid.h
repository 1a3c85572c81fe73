#pragma once
// The parallel and standard PID controllers.
#include "runtime/blocs/travail_bloc.h"

bool equation_pid(travail_bloc& w);
// Manual output: the sum of the P, I and D variables (times Kp for the standard
// form), which the reset operand writes to the outputs unsaturated.
float sortie_manuelle_pid(const travail_bloc& w);
