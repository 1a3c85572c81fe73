#pragma once
// The window's undo ring of whole-page snapshots.
#include <cstdint>

struct etat_page;

// Takes one snapshot of the shown page when the ring is armed, and disarms it,
// so that one command yields at most one snapshot.
void empile_annulation(etat_page& etat, const uint8_t* bloc);
