#pragma once
// The GRAFCET page's piece of an object library: Export takes the selected
// rectangle of cells, Import writes the library's cells at their own places of
// the chosen (blank) page.
void enregistre_bibliotheque_grafcet();
