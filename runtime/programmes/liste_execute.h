#pragma once
// The instruction-list interpreter.
#include <cstdint>

#include "enregistrements/operande.h"

// Executes the current page from the current line until the list ends (255), a
// call is pushed or the run must stop (268), or the run thread is gone (0).
int32_t liste_execute();

// What a true boolean result does when its destination is not a variable: a
// call of another page, or a jump to the line the working word holds.
void liste_branchement(const operande& destination, int32_t valeur, int16_t mot_travail);

