/*
 * Allocates the project block zero-filled, or returns nullptr when short.
 */
#include <new>

#include "enregistrements/bloc_projet.h"

uint8_t* alloue_bloc_projet() { return new (std::nothrow) uint8_t[taille_bloc_projet](); }
