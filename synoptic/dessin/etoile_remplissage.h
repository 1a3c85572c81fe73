#pragma once
// The five-pointed star of a FILL object in mode 3, on its two stored corners
// (signed, integer divisions toward zero): a closed outline of 11 points.
#include <array>
#include <cstdint>

#include "shell/codec/geometrie_simple.h"

std::array<point_entier, 11> etoile_remplissage(int32_t xa, int32_t ya, int32_t xb, int32_t yb);
