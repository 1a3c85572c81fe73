#pragma once
// Drawing of the robot arm, the distributors and the line objects, types 1000,
// 1100 to 1103 and 1200 to 1205.
#include "synoptic/fenetres/dessine_objet.h"

void dessine_robot_ligne(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand those types to dessine_robot_ligne.
void enregistre_dessin_robot_lignes();
