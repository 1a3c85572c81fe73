#pragma once
// Reading and writing the variables behind compiled operands, and one item of
// an expression.
#include <cstdint>

#include "enregistrements/ligne_compil.h"

// The results of the items of the statement being executed (operands of kind 15).

// The index of a variable operand: its number, the element offset and the
// current value of its index variable.
int32_t indice_litteral(const operande_compile& op, int32_t decalage);

int32_t litteral_valeur(const operande_compile& op, int32_t decalage);
void litteral_ecriture(const operande_compile& op, int32_t valeur, int type_source, int32_t decalage);
int32_t litteral_calcul(const operande_compile& a, int16_t operateur, const operande_compile& b);
