#pragma once
// The function page's piece of an object library: Export takes the blocks of
// the selected area, Import appends the library's blocks to the chosen (blank)
// page, each Sub Page block with its own PAGE IN and PAGE OUT.
void enregistre_bibliotheque_fonctions();
