#pragma once
// Reading the value behind an operand: variables with their modifiers, constants,
// calls and keywords.
#include <cstdint>

#include "enregistrements/operande.h"

int32_t init_operande(operande& op, uint8_t masque, uint8_t type, uint8_t modificateur, int32_t valeur);

// Float bits for reals; an integer is delivered as a real under a mask of 15.
int32_t valeur_operande(const operande& op);
// The same without the real conversion, and 0 for calls and keywords.
int32_t etat_operande(const operande& op);
uint8_t operande_vraie(const operande& op);
// The current value of the variable without modifiers (also while editing), or the constant.
int32_t valeur_courante(const operande& op);
// The previous-cycle value, always from the project block.
int32_t valeur_precedente(const operande& op);
