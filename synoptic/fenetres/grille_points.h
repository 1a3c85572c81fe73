#pragma once
// The dot grid of a synoptic page: one pixel per node every `pas` pixels of
// the back buffer, the nodes on multiples of the step (so that a zone redrawn
// alone shows the same dots), inside (gauche, haut)-(droite, bas), right and
// bottom excluded.
#include <cstdint>

namespace platform {
class Dc;
}

void trace_grille_page(platform::Dc& dc, int gauche, int haut, int droite, int bas, int pas, uint32_t couleur);
