#pragma once
// A colour value as records store it: red in the low byte.
#include <cstdint>

using COLORREF = uint32_t;
