#pragma once
// The tidy pass of literal programs: line limit, trailing empty lines, spacing
// around the separator characters and indentation by block level.
#include <string>
#include <string_view>

class tampon_texte;

constexpr int lignes_litteral_max = 1024;
constexpr int lignes_avertissement = 1013;
constexpr int lignes_refus = 1022;
constexpr int longueur_litteral_max = 1615;

struct plage_lignes {
  int premiere = 0, derniere = -1;
};

// Modes: 0 the caret's line and its neighbours, 1 and 2 the whole text. False
// when the text has too many lines (it is left as it was). The range of lines
// that was re-spaced comes back in `plage`.
bool met_en_forme(tampon_texte& t, int mode, plage_lignes& plage);

// One code line with its double blanks reduced, its ends trimmed and one blank
// on each side of its separators (with the exceptions of numbers, "-" and the
// two-character comparisons).
std::string reduit_blancs(std::string_view ligne);
std::string espace_separateurs(std::string_view ligne);
