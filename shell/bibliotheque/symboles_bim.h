#pragma once
// The variables a library carries: one library symbol per distinct symbol
// name, registered as the pieces are added, renumbered when a piece goes.
#include <string_view>
#include <vector>

#include "shell/bibliotheque/bibliotheque.h"

// Registers the project variable an operand names (kinds 0..6) and replaces its
// index by the library symbol's number; an unnamed variable always gets a
// record of its own. False when the library already holds 32 other symbols.
bool ajoute_symbole_bim(bibliotheque& b, operande& o);

// The variables a literal text names: its words of three characters or more
// (cut to 29; words end at blanks and at the characters no symbol holds) that
// are the symbols of variables, at most 32.
std::vector<operande> symboles_texte(std::string_view texte);

// Empties one piece and keeps only the symbols the other pieces still use,
// renumbered in the order objects, lines (or the literal text), cells, blocks.
void retire_piece(bibliotheque& b, genre_piece g);

// Adds a piece taken from the project (its operands naming project variables)
// and registers its variables; false, leaving the library as it was, when the
// symbols would pass 32.
bool ajoute_objets(bibliotheque& b, const std::vector<objet_bim_octets>& objets);
bool ajoute_lignes(bibliotheque& b, const std::vector<ligne_programme>& lignes);
bool ajoute_texte(bibliotheque& b, std::string_view texte);
bool ajoute_cases(bibliotheque& b, int premiere_colonne, int premiere_rangee, int derniere_colonne,
                  int derniere_rangee, const std::vector<case_grafcet>& cases);
bool ajoute_blocs(bibliotheque& b, const std::vector<bloc_fonction>& blocs);
