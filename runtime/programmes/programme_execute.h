#pragma once
// The program dispatcher: runs one page with the interpreter of its kind and
// follows the calls and returns of its subroutines.
#include <cstdint>

void programme_execute(int32_t page);
