#pragma once
// The 3D viewer of an OBJ3D object: a slot of "Tandoril 3D" reserved for it and
// Dor3D started beside the simulator on its model. The page window calls it at
// set-up for every OBJ3D object and when one is created, pasted, reordered,
// brought back by Undo or given another model file in its properties.
#include <vector>

struct contexte_3d;

// True when a viewer was started (its start itself is not waited for).
bool lance_objet3d(int page, int objet);

// The mapped block and this instance's registry slot, as the page window draws with them.
const contexte_3d* contexte_3d_instance();

// The viewers this instance started that still run (ended ones are reaped).
std::vector<int> visionneuses_en_cours();

// The viewers of the slots this instance has given back are ended, without
// waiting for them to see their slot free.
void arrete_visionneuses_rendues();

// The page window's launch service and its slots.
void installe_lance_objet3d();
