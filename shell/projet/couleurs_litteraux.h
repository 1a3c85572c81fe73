#pragma once
// The colour variable of palette index 3 was once SYS_COLOR_GRAY_GREEN. Literal
// programs still naming it get the current name, padded so that nothing moves.
#include <cstdint>

void couleurs_litteraux(uint8_t* bloc);
