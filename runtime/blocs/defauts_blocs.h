#pragma once
// Run-time faults of the blocks: journal line once per location, status bar after.
#include <string>

#include "runtime/blocs/travail_bloc.h"

// "Main->sub page label->...->label Code= NAME Block=i" of the block evaluated.
std::string texte_defaut_bloc(const travail_bloc& w, int code);
// Reports the fault of the block evaluated; true when the call must end (more
// than 4 faulty blocks: the dispatch ends and Stop is requested).
bool signale_defaut_bloc(const travail_bloc& w, int code, int& nombre_defauts);
// Forgets the previous fault location (it lives for the program otherwise).
void oublie_defaut_bloc();
