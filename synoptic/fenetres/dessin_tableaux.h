#pragma once
// Drawing of the table objects, types 1504 to 1506, 1508, 1509 and 1512: runs of
// consecutive variables shown as coloured cells, values, symbols and bars.
#include "synoptic/fenetres/dessine_objet.h"

void dessine_tableau(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand those types to dessine_tableau.
void enregistre_dessin_tableaux();
