#pragma once
// The execution order of the block table and the check of its links.
#include "enregistrements/bloc_fonction.h"

// Sorts the table depth first over the page tree: each page's blocks in cell
// order, a Sub Page block followed at once by its sub-page (PAGE IN first,
// PAGE OUT last); PAGE IN and PAGE OUT take the period of the Sub Page block
// that opens their page. Blocks the walk does not reach (a second block in one
// cell, a page no Sub Page block opens) keep their order after the others.
// Then every link of the first `nombre_fenetre` blocks is checked at its far end:
// each fault is a journal line. Returns the number of faults.
int blocs_ordonne(bloc_fonction* table, int nombre_fenetre);
