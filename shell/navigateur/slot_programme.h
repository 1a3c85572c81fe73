#pragma once
// An empty program slot, which the dispatcher offers to make a list or a literal
// program, and its making as an instruction list.
#include <cstdint>

// Line 0 is the END line and its commentary does not begin with "L" (neither
// "LADDER ..." nor "LITTERAL").
bool programme_vide(const uint8_t* bloc, int programme);

// The slot made an instruction list: line 0 the END line "LADDER <program name>"
// labelled "END", lines 1..15 free lines.
void prepare_liste(uint8_t* bloc, int programme);
