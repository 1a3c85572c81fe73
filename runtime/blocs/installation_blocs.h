#pragma once
// The evaluator plugged into the run cycle and into Run and Stop.
void blocs_installe();
