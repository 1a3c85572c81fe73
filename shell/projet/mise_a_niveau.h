#pragma once
// The upgrade of a project written by an older version: a chain of steps, each
// bringing the block read so far one version up, until the current layout.
#include <cstdint>

#include "shell/projet/fichier_sim.h"

struct dictionnaire;

// Continues the read of an older file from the lecteur's position (just after its
// header, already in `bloc`). False when a section could not be read (its journal
// line says which) or when no step knows the version ("Necessary TANDORIL
// Upgrade"); the caller then keeps its own block.
bool mise_a_niveau(lecteur_sim& lecteur, uint8_t* bloc, dictionnaire& dico);
