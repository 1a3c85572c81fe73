#pragma once
// Preparation of a working copy just refreshed from its stored record, before it
// is drawn: its ANSI text and value format, its type's derived values, its
// animation or edit preview values, and its zone.
#include "synoptic/rendu/zone_objet.h"

// `indice` is the copy's slot on the page (the stored record of an OBJ3D follows
// its snapshot's size), -1 for a copy without one.
int prepare_objet(const contexte_rendu& contexte, objet_ima_dyn& copie, rect_zone& zone, int indice = -1);

// The water line of a tank tilted by f degrees (TANK_TETA): valeur_1..3 of the
// copy, valeur_1 = 0 where the geometry has none (f outside 0..90, no volume,
// a level of no slope).
void geometrie_cuve_inclinee(objet_ima_dyn& copie, float degres, float volume);
