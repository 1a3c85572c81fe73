#pragma once
// Text gestures of the literal editor that need no window: the commentary marks
// F1 and F2 put on or take off the caret's line, and the run of characters a
// double click selects.
#include <string>
#include <string_view>
#include <vector>

// One change of a line: `longueur` characters at `position` are replaced by
// `texte` (which goes in the commentary colour). Changes apply in order, each on
// the line as the previous one left it.
struct changement_ligne {
  int position = 0;
  int longueur = 0;
  std::string texte;
  bool operator==(const changement_ligne&) const = default;
};

// F1: a " ( * " (the tidied form) is removed; then the first "(* " is removed,
// or "(* " is put at the line start.
std::vector<changement_ligne> bascule_ouverture(std::string_view ligne);
// F2: a line that ends with " * )" loses it; then one that ends with " *)" loses
// it, or " *)" is appended.
std::vector<changement_ligne> bascule_fermeture(std::string_view ligne);
// The line after the changes.
std::string applique(std::string_view ligne, const std::vector<changement_ligne>& changements);

// The selection [debut, fin) widened to the run of characters between blanks
// (space, TAB, CR, LF) around it, by at most 29 characters on each side.
void elargit_selection(std::string_view texte, int& debut, int& fin);
