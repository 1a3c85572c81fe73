#pragma once
// The program dispatcher: runs one page with the interpreter of its kind and
// follows the calls and returns of its subroutines.
#include <cstdint>

void programme_execute(int32_t page);

// The literal interpreter, installed by the literal language at start. Without
// one a literal page does nothing.
extern int32_t (*litteral_execute_installe)();
