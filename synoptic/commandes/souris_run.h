#pragma once
// The mouse on a running page: the object under the point, scanned from the top,
// and what the acting button, the other button, a release and a move do with it.
#include <cstdint>

#include "synoptic/commandes/clics_run.h"

struct etat_page;
struct objet_ima_dyn;

// The object's hit region (back-buffer coordinates): its zone, left and top edges
// in, right and bottom out; a LINE_RIGHT is a band about 3 pixels wide along it.
bool touche_objet(const objet_ima_dyn& copie, int32_t x, int32_t y);

// The topmost clickable object (drawn, with the force bit) under the point, -1 none.
int32_t objet_clique(const etat_page& page, int32_t x, int32_t y);

// A press on object i (a copy taken under the page's drawing pass; null when no
// object was hit): `actif` for the acting button; Shift makes a switch only
// write. Called without the drawing lock, since a click edit may ask a value.
suite_clic presse_run(contexte_clic& x, const objet_ima_dyn* copie, int32_t i, int32_t px, int32_t py, bool actif,
                      bool shift, bool liste_permise);
