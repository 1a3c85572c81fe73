#pragma once
// One evolution, once per cycle after the main program: every transition
// fireable at its start fires, the steps above are deactivated before those
// below are activated, and a step activated now enables its transitions for the
// next cycle. 1 when at least one enabled transition had a true receptivity.
int grafcet_evolution();

// Hands step activation to the variable writer: a program or a command that
// sets a step while running activates it and enables what lies below.
void grafcet_installe();
