#pragma once
// The place of any object of any page as the page window lays it out, for the
// geometry built-ins of the program languages (GetX1 .. GetBottomY).
#include <cstdint>

#include "synoptic/rendu/contexte_rendu.h"

// The page window's view of the page: its scroll offset and scale. Without a
// page window: no scroll, 100 %.
struct vue_geometrie {
  int32_t defilement_x = 0, defilement_y = 0;
  float echelle = 1.0f;
  bool zoom_100 = true;
};

// Fills `tampon` with object `objet` (0..127) of page `page` (0..15): its stored
// bytes, its corners in back-buffer coordinates (plus the buffer's own
// displacement), its run-time values (animated or previewed) and in its `zone`
// the rectangle it covers, in client pixels. `contexte` gives the run state,
// the project block and the 3D slots; its page and scroll are set here.
void geometrie_objet(const contexte_rendu& contexte, const vue_geometrie& vue, int page, int objet,
                     objet_ima_dyn& tampon);
