#pragma once
// Drawing of the fill, bitmap, sound, picture, animated picture, video, 3D and
// custom objects (types 1500 to 1503, 1507, 1510, 1511 and 1600). Their files are
// named by the label, a bare name found in the project folder whatever its case.
#include <string>

#include "synoptic/fenetres/dessine_objet.h"

void dessine_media(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand those types to dessine_media.
void enregistre_dessin_medias();

// Plays a wave file without waiting for it. A SOUND object asks for it when it
// is drawn selected, or changed while running; without a player it stays silent.
using lecteur_son = void (*)(const std::string& chemin);
void installe_lecteur_son(lecteur_son lecteur);
