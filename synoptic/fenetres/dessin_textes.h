#pragma once
// Drawing of the texts, values, notepads and list boxes, types 700 to 707.
#include "synoptic/fenetres/dessine_objet.h"

void dessine_texte(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);
// Makes dessine_objet hand types 700 to 707 to dessine_texte.
void enregistre_dessin_textes();

// The clock that texts show: liaisons_page_ima().heure_textes (a test's fixed
// time), else local time.
