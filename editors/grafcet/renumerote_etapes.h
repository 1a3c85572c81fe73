#pragma once
// Renumber: the steps of a selection take new numbers from an origin upwards,
// and everything that names them follows (cells, jumps, receptivities, objects,
// lists; a step's own symbol, or the literal programs that name its default
// symbol).
#include <cstdint>

#include "editors/grafcet/etapes_utilisees.h"
#include "editors/grafcet/selection_cases.h"

// Works on the open project's page. An origin outside 0..31 changes nothing.
// Returns how many steps changed number.
int renumerote_etapes(int page, const selection_cases& s, int32_t origine, etapes_utilisees& etapes);
