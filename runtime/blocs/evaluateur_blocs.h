#pragma once
// The function-block evaluator: every block of the table once per call, in
// table order, each at its own period. Run by the run thread once per cycle and
// by the frequency-response tool (GUI thread, application stopped); one call at
// a time.
#include "enregistrements/bloc_fonction.h"

// The three initialisation passes (mode word 0x02 meanwhile).
void blocs_init(bloc_fonction* table, int nombre);
// One evaluation call; dt = simulated seconds since the previous call.
void blocs_calcule(bloc_fonction* table, int nombre, float dt);

// The blocks of the open project.
bloc_fonction* table_blocs_projet();
