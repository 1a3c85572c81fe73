#pragma once
// What the run cycle exchanges with the 3D viewers through the slots of the
// mapped "Tandoril 3D" block (null when not mapped).
#include <cstdint>

struct objet_ima_dyn;
struct liste_redessin;

// The objects of the shown page whose viewer has a new snapshot ready.
void images_3d_pretes(uint8_t* bloc_3d, int32_t page_vue, liste_redessin& liste);
// A changed 3D object: its slot (its font word) gets zoom, rotation and light
// colour from variables 1..3 and the snapshot request.
void demande_image_3d(uint8_t* bloc_3d, const objet_ima_dyn& copie);
