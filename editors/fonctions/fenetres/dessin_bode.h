#pragma once
// Drawing the Bode diagram into a device context whose origin is the diagram's
// top-left corner: its frame, titles and grids, then one gain and one phase
// segment per measured frequency.
#include "editors/fonctions/outil_bode.h"
#include "platform/qt/dc.h"

// The titles, the frequency grid and the level grid of a sweep.
void dessine_cadre_bode(platform::Dc& dc, const axes_bode& axes, double amplitude);
// The segments of a measure (a gain in red, a phase in blue), inside the diagram.
void dessine_mesure_bode(platform::Dc& dc, const mesure_bode& m);
