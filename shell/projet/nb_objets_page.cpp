/*
 * Defines the object count of each synoptic page, zero at start.
 */
#include "shell/projet/nb_objets_page.h"

int16_t nb_objets_page[nombre_pages_synoptique] = {};
