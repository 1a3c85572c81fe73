#pragma once
// Drawing of the trend curves, types 1400 to 1405: the frame and grid, the
// scrolling of the plot, the replay of the run's trend buffers on a whole-page
// redraw and the segment that each refresh appends.
#include <atomic>

#include "synoptic/fenetres/dessine_objet.h"

void dessine_courbe(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand types 1400 to 1405 to dessine_courbe.
void enregistre_dessin_courbes();

// Set by the page rendering while it redraws the whole page, so that the curves
// rebuild their picture from the trend buffers. A curve whose frame has been
// wiped from the back buffer rebuilds it the same way when the flag is clear.
extern std::atomic<bool> courbes_page_entiere;

// CURVE_AUTO and CURVE_PC start from the time of day (liaisons_page_ima().heure_courbes,
// else local time).
