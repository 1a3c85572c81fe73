#pragma once
// Rotate Group: the members of a group turned about the centre of its frame.
#include <cstdint>

struct etat_page;

// The first selected frame's group turned by `degres` (counter-clockwise on the
// screen): straight and curved lines have each end turned, other members are
// moved without being turned. The caller takes the undo snapshot and makes the
// group again around the moved members. False when no frame is selected.
bool tourne_groupe(etat_page& etat, uint8_t* bloc, double degres);
