#pragma once
// Export and Import of the stopped menu: the piece of the view in front goes
// to or comes from a library file (*.BIM); from the variables page, a list of
// symbols and initial values (*.TXT).
#include <functional>

class dor32_win;

// The action of Export or Import, empty for another `id`.
std::function<void()> commande_bibliotheque(dor32_win& w, int id);
