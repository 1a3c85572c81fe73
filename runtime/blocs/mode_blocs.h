#pragma once
// The mode word of the block evaluator: 0 while the application simply runs.
#include <cstdint>

enum : uint32_t {
  MODE_ANALYSE = 0x01,         // the frequency-response tool drives the blocks
  MODE_INITIALISATION = 0x02,  // the three passes of blocs_init
  MODE_SANS_SATURATION = 0x10, // sature returns its argument
};

// Symmetric saturation: the limit with the argument's sign when |x| exceeds it.
// A negative limit maps such an x to the opposite sign; a limit of 0 gives 0.
float sature(float x, float limite);
