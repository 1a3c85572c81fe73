#pragma once
// User texts with one value field: "%MW<n>%" (integer n) or "%MF<n>%" (real n).
#include <string>
#include <string_view>

// Appends `texte` to `sortie` with its first "%M" field replaced by the value of
// the variable (integers "%d", reals "%.3f"); "%M" is found in either case but
// the letter must be an upper-case W or F: another letter, or a number that
// names no variable, leaves the digits as read. Later fields stay as they are.
void substitue_valeurs(std::string_view texte, std::string& sortie);
