#pragma once
// The dictionary commands of the main window: Export, Import, Initialize and
// the switch to one of the dictionary's languages.
class dor32_win;

// True when `id` is a dictionary command (it has then been carried out).
bool commande_dictionnaire(dor32_win& w, int id);
// The translation the application settings dialog asks for.
void installe_traduction_fenetre(dor32_win& w);
