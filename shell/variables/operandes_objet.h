#pragma once
// Setting or increasing the value behind an operand of a synoptic object.
#include <cstdint>

// Operand k (0..4) of object `objet` of page `page`. An integer variable takes the
// value (unless forced; while editing its initial value too); any other operand
// becomes, while editing only, a constant in base 16 (kind 12) or 10 (kind 11).
// A position outside the tables does nothing.
void ecrit_operande_objet(int page, int objet, int k, int32_t valeur, int base);
void ajoute_operande_objet(int page, int objet, int k, int32_t increment, int base);
