#pragma once
// Export and Import of the stopped menu: the piece of the view in front goes
// to or comes from a library file (*.BIM); from the variables page, a list of
// symbols and initial values (*.TXT).
class dor32_win;

// True when `id` is Export or Import (it has then been carried out).
bool commande_bibliotheque(dor32_win& w, int id);
