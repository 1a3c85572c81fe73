#pragma once
// Subroutine calls of both interpreters.
#include <cstdint>

// Pushes a call of the target page: the current page resumes at the next line.
// A call that cannot be made (15 calls deep, or the target already in the call
// chain: no recursion) sets the error CALL and pushes nothing.
void appelle_programme(int32_t cible);
