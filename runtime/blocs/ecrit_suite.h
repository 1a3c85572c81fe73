#pragma once
// Cells of a sample line written as reals into consecutive variables: cell i
// into the variable of operand 4 plus i - origine.
#include "runtime/blocs/travail_bloc.h"

void ecrit_cellules(const travail_bloc& w, int premiere, int derniere, int origine);
