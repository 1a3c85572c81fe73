#pragma once
// Writing the variable that an operand names, through its modifier.
#include <cstdint>

#include "enregistrements/operande.h"

// Type of the value written: 1 boolean, 2 integer, 4 real (float bits).
void ecrit_variable(const operande& op, int32_t valeur, int type_valeur);
