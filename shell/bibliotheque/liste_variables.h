#pragma once
// The variable list files (*.TXT) of the variables page: one line per
// variable, its symbol, a TAB and its initial value.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "enregistrements/fiche_variable.h"

// The lines of the selected rows of a kind, in row order ("%s\t%d\n", reals "%s\t%.4f\n").
std::string texte_liste_variables(int genre, const std::array<bool, variables_par_type>& selection);

// A list read for the rows from `premiere` on: the symbols cleaned, what the
// checks found, nothing written yet.
struct liste_lue {
  bool huit_bits = true;
  struct ligne {
    std::string symbole;  // empty: the row is left as it is
    std::optional<int32_t> valeur;  // the initial value's bits; none keeps the variable's
  };
  std::vector<ligne> lignes;
  int repetes = 0, existants = 0, ecrases = 0;
  int depassement = 0;  // rows past the last of the kind
};
// Line i names row premiere + i, a line without a symbol too. Journals each
// truncated, existing and repeated symbol as it goes.
liste_lue lit_liste_variables(const std::vector<uint8_t>& octets, int genre, int premiere);
// Writes the symbols and initial values (current values untouched).
void ecrit_liste_variables(const liste_lue& l, int genre, int premiere);
