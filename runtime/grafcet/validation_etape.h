#pragma once
// Enabling the transitions below a step.

// Run mode (controle 0): enables the transitions below the active step (single
// line: every one reached; double line: the one transition, when every step
// joined on the step's row is active). Check mode (controle 1): enables nothing
// and reports the structure fault. 0 when a fault was reported, for a step in
// row 19 and for a number without a step cell; else 1.
int etape_aval(int etape, int controle);
