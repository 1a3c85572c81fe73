#pragma once
// Data-type code of every operand kind, and the system variables of each kind.
#include <cstdint>

#include "enregistrements/fiche_variable.h"

// The bits of the allowed-types mask that a kind can satisfy (1 boolean,
// 2 integer, 4 real, 8 step); 0 for kinds without an entry.
uint8_t code_type_donnees(int type);
// Bit 1 of the code: inputs, outputs, bits, steps, transitions, binary constants.
inline bool type_booleen(int type) { return (code_type_donnees(type) & 1) != 0; }

// The first variables of each kind belong to the instance itself: clock ticks,
// cycle time, page number, time factor and colours stay in the project block
// even while the other variables are shared with a master instance.
constexpr int32_t nb_systeme[nombre_types_var] = {0, 0, 5, 21, 0, 0, 0};

// Data-type code of a token code for the literal compiler.
int masque_type(int code);
