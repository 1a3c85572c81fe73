#pragma once
// The dictionary commands of the main window: Export, Import, Initialize and
// the switch to one of the dictionary's languages.
#include <functional>

class dor32_win;

// The action of dictionary command `id`, empty when `id` is not one.
std::function<void()> commande_dictionnaire(dor32_win& w, int id);
// The translation the application settings dialog asks for.
void installe_traduction_fenetre(dor32_win& w);
