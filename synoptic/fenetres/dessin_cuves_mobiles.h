#pragma once
// Drawing of the tanks (600 to 606, the tilted tank turned by the graphics
// layer) and of the mobiles (900 to 906): level bars, wagon, shapes and car.
#include "synoptic/fenetres/dessine_objet.h"

void dessine_cuve_mobile(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand types 600 to 606 and 900 to 906 to dessine_cuve_mobile.
void enregistre_dessin_cuves_mobiles();
