#pragma once
// The dot grid of the page editors: one pixel per node every `pas` pixels of
// the back buffer inside (gauche, haut)-(droite, bas), right and bottom excluded.
#include <cstdint>

namespace platform {
class Dc;
}

void trace_grille_points(platform::Dc& dc, int gauche, int haut, int droite, int bas, int pas, uint32_t couleur);
