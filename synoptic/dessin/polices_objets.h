#pragma once
// The face of an object's font word for the drawing, from the shell's table.
#include <string_view>

#include "shell/polices/polices_objets.h"

// The face of a font word; an index beyond the table gives the empty face (the default one).
std::string_view face_police(int police);
