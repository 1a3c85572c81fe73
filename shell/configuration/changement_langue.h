#pragma once
// The creation language chosen in the settings dialog: the object texts follow
// it through the dictionary's translation, which the dictionary module installs
// (liaisons_projet().traduit_application).
#include <string>

// When `code` differs from langue_courante: the objects are translated into it
// (nothing without an installed translation) and it becomes langue_courante.
// True when the current language changed, so the caption must follow.
bool change_langue_creation(const std::string& code);
