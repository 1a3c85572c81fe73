#pragma once
// The seven live variable tables and the access rule every reader and writer uses.
#include <cstdint>

#include "enregistrements/fiche_variable.h"

// One pointer per kind to the first of its 32 records: the project block's
// tables, or the shared tables of a master instance while data sharing runs.
// A null pointer stands for the project block's table.

// The record in the project block itself (system variables, previous-cycle
// values, symbols). Type 0..6 and index 0..31 are the caller's business.
fiche_variable& fiche_projet(int type, int indice);

// The record of variable (type, index) by the access rule: system variables in
// the project block, the others through the live pointer. An index with a bit
// outside 0..31 sets the run-time error INDICE and gives nullptr; so does a
// type outside 0..6 (without error).
fiche_variable* fiche_acces(int type, int32_t indice);

inline bool indice_valide(int32_t indice) { return (indice & ~31) == 0; }

void tables_vers_projet();
// Data sharing: the seven tables lie one after the other from `debut`.
void tables_vers_partage(uint8_t* debut);
// Copies the shared records back into the project block, system variables
// excepted (those were never taken from the shared tables, so the copies there
// are stale), then points the tables at the project block again.
void recopie_tables_partagees();
