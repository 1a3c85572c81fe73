#pragma once
// The window's undo ring of whole-page snapshots.
#include <cstdint>
#include <functional>

#include "synoptic/objets/etat_page.h"

// Takes one snapshot of the shown page when the ring is armed, and disarms it,
// so that one command yields at most one snapshot.
void empile_annulation(etat_page& etat, const uint8_t* bloc);

// Undo: the newest snapshot goes back into the project block, the window shows
// its page (which may be another than the shown one) and the page's entry in
// the project's object counts follows the restored page. Returns the restored
// page, -1 when the ring holds nothing. Undo takes no snapshot of its own.
// The 3D slots of this instance then follow the restored page: `relance` is
// asked for a slot and viewer for each OBJ3D object left without its own.
int annule(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d = {},
           const std::function<void(int page, int objet)>& relance = {});
