#pragma once
// The compiled tables of the 16 pages (about 7 MB), held by the run.
#include "enregistrements/ligne_compil.h"

using lignes_compilees_t = ligne_compil[nombre_programmes][lignes_compilees_max];
