#pragma once
// Activation and deactivation of steps; a forced step keeps its activity.

// 1 when the step became active; 0 when 32 steps are already active ("Step
// Overflow", tested first), when it is active already, forced, or not a step number.
int etape_active(int etape);

// 0 when the step was deactivated; `drapeau` unchanged when it is forced.
int etape_desactive(int etape, int drapeau);
