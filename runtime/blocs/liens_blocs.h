#pragma once
// Links between blocks: cell positions while editing and in the file, block
// indexes between Run and Stop.
#include <cstdint>

#include "enregistrements/bloc_fonction.h"

// Leading entries whose type is 100 or more, at most 16.
int nombre_blocs_table(const uint8_t* projet);

// Links from cells to block indexes (a link to no block of the page keeps its
// value) and the neutral input values stored into every block's inputs.
void liens_resout(bloc_fonction* table, int nombre);
// Links from block indexes back to the cells of the blocks they name.
void liens_restaure(bloc_fonction* table, int nombre);

// What an unlinked input holds so that it does not disturb the equation.
float valeur_neutre(int16_t type);
