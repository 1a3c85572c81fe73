#pragma once
// Firing: the steps above a transition are deactivated.

// Deactivates step s (and, on a double link, every step joined to it on its row).
// When one was deactivated, entry k becomes fired and the other entries of s
// whose receptivity is false are dropped (those with a true one fire in the same
// pass); k = -1 (a program or the operator cleared the step) marks none fired.
// 1 when at least one step was deactivated, 0 when all were forced.
int transition_franchit(int etape, int k);
