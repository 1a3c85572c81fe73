#pragma once
// The instruction list's piece of an object library: Export takes the selected
// lines, Import puts the library's lines before the END line of the chosen list.
void enregistre_bibliotheque_ladder();
