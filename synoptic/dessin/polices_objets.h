#pragma once
// The font face table of the objects: the low byte of an object's font word
// indexes it; the font dialog offers the same list.
#include <string_view>

constexpr int nombre_polices_objets = 8;
extern const char* const polices_objets[nombre_polices_objets + 1];  // then an empty entry

// The face of a font word; an index beyond the table gives the empty face (the default one).
std::string_view face_police(int police);
