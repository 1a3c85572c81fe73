#pragma once
// Printing from the function page window: the blocks of the page shown under
// its caption path, the Bode diagram, or while running the curve shown (a copy
// of the window's diagram area, printed from a post so that neither the run
// thread nor the mouse handler waits for the print dialog).

// Installs the window's Print (707) and the report's function pages.
void installe_impression_fonctions();
