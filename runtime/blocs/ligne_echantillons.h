#pragma once
// The number of cells of the types that keep a sample line, from their
// "number of periods" parameter, kept within the line (1 to the type's limit).
#include "shell/variables/conversion_reel.h"

inline int cellules_ligne(float periodes, int limite) {
  const int n = reel_vers_entier(periodes);
  return n < 1 ? 1 : n > limite ? limite : n;
}
