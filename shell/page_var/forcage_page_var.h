#pragma once
// The force box of a row: the flag is written straight into the live table.

// Forces (or unforces) variable (kind, row); while running the count of forced
// variables follows.
void force_variable(int genre, int ligne, bool force, bool en_run);
