#pragma once
// The mouse on the page window while the application runs: the press on an
// object becomes its operator commands, the release ends a held button, a move
// drags a held cursor. Each returns false in the edit state, where the editing
// handlers apply; in the other run states the event is taken and does nothing,
// but for the release, which lets go of an object still held.
#include <cstdint>

class page_ima;

// `gauche`: the left button; the acting button is the left one unless the
// application swaps them. Client coordinates of the page's drawing surface.
bool souris_presse_run(page_ima& page, int32_t x, int32_t y, bool gauche, bool shift);
bool souris_relache_run(page_ima& page, bool gauche);
bool souris_deplace_run(page_ima& page, int32_t x, int32_t y);
