#pragma once
// Search of the variables page over all kinds, rows outside and kinds inside.
#include <optional>
#include <string_view>

struct position_variable {
  int genre = 0;
  int ligne = 0;
};

// The first variable from (genre, ligne) on whose symbol contains `motif`
// (case-insensitive, "?" any character), or, for "F#" alone, the first forced
// variable. Kinds go on from `genre` in the first row and from 0 in the next ones.
std::optional<position_variable> cherche_variable(std::string_view motif, int genre, int ligne);

// Where Next starts: the shown row in the kind after the shown one, one row
// further when the kinds wrap round.
position_variable depart_suivant(int genre, int premiere_ligne);
