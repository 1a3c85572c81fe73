#include "runtime/litteral/lignes_compilees.h"

// Compiled lines for every page, lignes_compilees_max per page.
ligne_compil lignes_compilees[nombre_programmes][lignes_compilees_max];
