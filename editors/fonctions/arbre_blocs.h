#pragma once
// The block table seen as a tree of pages: every page a grid of 6 columns by 4
// rows, a sub-page opened by a Sub Page block and named by the cells that lead
// to it (5 bits a level, three levels below the main page).
#include <cstdint>
#include <vector>

#include "enregistrements/bloc_fonction.h"

constexpr int blocs_max = 16;
constexpr int colonnes_page = 6, rangees_page = 4;
constexpr int niveaux_max = 3;
constexpr int32_t page_principale = 0;

// Column (-1 for PAGE IN, 6 for PAGE OUT) and row of a cell.
constexpr int colonne_cellule(int cellule) { return cellule / 4 - 1; }
constexpr int rangee_cellule(int cellule) { return cellule % 4; }
constexpr bool cellule_grille(int cellule) { return cellule >= 4 && cellule <= 27; }
// The page a Sub Page block in `cellule` of page `parent` opens.
constexpr int32_t id_sous_page(int32_t parent, int cellule) { return parent * 32 + cellule; }
// The page id's cells from the main page down (its non-zero 5-bit groups).
std::vector<int> chemin_page(int32_t id);
// The page `id` is `ancetre` or lies below it.
bool page_sous(int32_t id, int32_t ancetre);

// The table's extent: from the last entry down to the first one whose type is
// above 99 (the window's count).
int compte_blocs(const bloc_fonction* table);
// The first block below `nombre` of page `page` in cell `cle` (key below 100), or
// with key 100 its first block that is neither PAGE IN nor PAGE OUT; -1 when none.
constexpr int cle_bloc_interieur = 100;
int cherche_bloc_niveau(const bloc_fonction* table, int nombre, int32_t page, int cle);
// Entries a new block of that type takes: a Sub Page brings its PAGE IN and PAGE OUT.
constexpr int entrees_bloc(int type) { return type == bloc_fonction::type_sous_page ? 3 : 1; }

// A Sub Page block on page `page` may open its sub-page: the ids hold three
// levels below the main page.
bool niveau_libre(int32_t page);

// Appends the PAGE IN and PAGE OUT of the sub-page that the Sub Page block at
// index `nombre` (the current count, not counted yet) opens on page `page`; each
// takes the block's period. The count grows by 2; false (nothing added) when the
// table has no room for them or the page is on the third level.
bool cree_sous_page(bloc_fonction* table, int& nombre, int32_t page);

// Removes the entries marked deleted (type -1), and any other entry that holds no
// block, the later ones moving down; the freed entries at the end are emptied.
// Returns the new count.
int compacte_blocs(bloc_fonction* table);
