#pragma once
// The list of enabled transitions.
#include <cstdint>

// 1 when added; 0 when the list is full ("Transitions Overflow"), when the cell
// is listed already (its source stays) or is not a cell of the pages.
int transition_ajoute(int page, int colonne, int rangee, int source);

// The truth of entry k's receptivity (low byte of its value).
bool receptivite_vraie(int k);
