#pragma once
// What the import dialog decides: where each piece goes, and which project
// variable each library symbol becomes (found by name, or created in the next
// free place). Everything is checked first; a refusal changes nothing.
#include <string>
#include <vector>

#include "shell/bibliotheque/bibliotheque.h"

// The target of each piece: a synoptic page, a program, a GRAFCET page, the
// page id of a function page; -1 "No Import".
struct choix_import {
  int cibles[nombre_pieces] = {-1, -1, -1, -1};
  bool creation_automatique = false;
};

// A refusal the dialog shows in a box (the journal has it too); empty when the
// refusal is a journal line only.
struct refus_import {
  std::string titre, texte;
};

// Library symbols that a step cell of the library's grid uses.
std::vector<bool> etapes_de_la_grille(bibliotheque& b);

// The dialog's OK: checks the targets, then binds every symbol (its text, as
// possibly renamed in the list, in `textes`). On success the variables to
// create are written into the project, `textes` and the library's symbol
// records take the final names, and the result is true. On a refusal nothing
// is written and the result is false (`refus` says what to show, if anything).
bool lie_symboles(bibliotheque& b, std::vector<std::string>& textes, const choix_import& c, refus_import& refus);

// "<- Replace": the first occurrence (any case) of `mot` in each list line, in
// the symbol records, the objects' labels, the lines' commentaries and the
// blocks' labels becomes `par`; every occurrence in a literal text.
void remplace_dans_bibliotheque(bibliotheque& b, std::vector<std::string>& textes, const std::string& mot,
                                const std::string& par);

// After the dialog: the operands of one piece name project variables again,
// bound by the names of their library symbols with their own modifiers kept; an
// operand whose name binds to nothing becomes unused. The blocks take the page id
// of their target. Returns how many operands could not be bound.
int lie_operandes(bibliotheque& b, genre_piece g, int cible);

// The journal lines of a library just read ("Import : found ...").
void journalise_bibliotheque(const bibliotheque& b);
