#pragma once
// Constants in their four notations: binary, decimal, hexadecimal and real,
// and quoted page or object names.
#include <cstdint>
#include <string>

// The kind 10..13 of the constant the text holds under the mask, with its value
// (float bits for a real); -1 when it is none. A real typed without "." or an
// exponent gets ".0" appended ("3" -> "3.0").
int texte_constante(std::string& texte, int masque, int32_t& valeur);

// Format 0 binary, 1 decimal, 2 hexadecimal, 3 real; any other format gives "".
std::string constante_texte(int masque, int format, int32_t valeur);

// The standard conversion of a real text, stored as a 32-bit float; false when
// anything is left over.
bool lit_reel(std::string_view texte, float& valeur);
