#pragma once
// The save of an end the program does not choose: the session's end past its
// bound, the display lost, a library's exit(). Nobody is left to answer a box.

// The journal says why under `titre`; then a project read whole and opened is
// saved where it lives, or rescued (sauvegarde_secours.h), and the journal says
// which. A project only named (the start-up's, still being opened) is left as it
// is on disk, and the journal says that no project was open. The caller ends the
// program.
void sauve_avant_fin(const char* titre, const char* raison);
