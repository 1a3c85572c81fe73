#pragma once
// The step index: step number -> its cell.
#include <cstdint>

#include "runtime/grafcet/grille_grafcet.h"

using index_etapes = position_case[nombre_etapes_grafcet];

// Every step cell of the 8 pages, column by column and row by row, writes its
// cell into the entry of its number (a later cell wins); numbers outside 0..31
// are ignored; page -1 for a number that no cell bears.
void construit_index(const uint8_t* bloc, index_etapes& index);

// The run tables' index, from the project's pages.
void grafcet_index();
