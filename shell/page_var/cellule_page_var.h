#pragma once
// Committing what was typed into a cell of the variables page.
#include <string>

struct issue_cellule {
  bool accepte = false;
  // The notation typed became the variable's display format.
  bool format_change = false;
  // The text the cell shows after an accepted commit.
  std::string texte;
};

// An initial or current value of variable (kind, row). While running a current
// value is posted as a write command instead of being stored.
issue_cellule valide_valeur(int genre, int ligne, bool courante, std::string texte, bool en_run);

// A symbol: separators become "_"; a symbol defined elsewhere is refused. A rename
// goes into the literal programs and, for a monitored variable, into the symbol
// history. With `recent` the symbol joins the recent symbols.
issue_cellule valide_symbole(int genre, int ligne, std::string texte, bool recent = true);

// The separators of operands replaced by "_", cut to 29 characters.
std::string symbole_nettoye(std::string texte);
