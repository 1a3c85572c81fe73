#pragma once
// Drawing of the fill, bitmap, sound, picture, animated picture, video, 3D and
// custom objects (types 1500 to 1503, 1507, 1510, 1511 and 1600). Their files are
// named by the label, a bare name found in the project folder whatever its case.
#include "synoptic/fenetres/dessine_objet.h"

void dessine_media(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand those types to dessine_media.
void enregistre_dessin_medias();

// A SOUND object asks for its file to be played (liaisons_page_ima().joue_son)
// when it is drawn selected, or changed while running.
