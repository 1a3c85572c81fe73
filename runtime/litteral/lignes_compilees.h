#pragma once
// The compiled tables of the 16 pages (about 7 MB), owned by the run-time engine.
#include "enregistrements/ligne_compil.h"

extern ligne_compil lignes_compilees[nombre_programmes][lignes_compilees_max];
