#pragma once
// Object count of each synoptic page, saved as the project's object-count
// section; the synoptic editing commands set a page's entry after every change.
#include <cstdint>

#include "enregistrements/bloc_projet.h"

extern int16_t nb_objets_page[nombre_pages_synoptique];
