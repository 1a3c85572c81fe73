#pragma once
// Drawing of the panel objects, types 400 to 411: lamps, arrows, selector
// switches, gauges, slider, push button and bar graph.
#include "synoptic/fenetres/dessine_objet.h"

void dessine_panneau(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand types 400 to 411 to dessine_panneau.
void enregistre_dessin_panneaux();
