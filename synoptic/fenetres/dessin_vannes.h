#pragma once
// Drawing of the process equipment: valves (100-105), pumps (200-204), pipes
// and surface (300-304), motors (500-502) and actuators (800-801).
#include "synoptic/fenetres/dessine_objet.h"

void dessine_vanne(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand those types to dessine_vanne.
void enregistre_dessin_vannes();
