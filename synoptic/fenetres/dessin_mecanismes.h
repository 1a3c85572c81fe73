#pragma once
// Drawing of the rotations, conveyors and mechanisms, types 1300 to 1306 and
// 1350 to 1353: turning bars and dials, belt conveyors, the 2D shape of the
// graphics layer, crank and rod, links and the hinge.
#include "synoptic/fenetres/dessine_objet.h"

void dessine_mecanisme(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand types 1300 to 1306 and 1350 to 1353 to dessine_mecanisme.
void enregistre_dessin_mecanismes();
