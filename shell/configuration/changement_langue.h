#pragma once
// The creation language chosen in the settings dialog: the object texts follow
// it through the dictionary's translation, which the dictionary module installs.
#include <functional>
#include <string>

// Translates the object labels from one language to another (saving the
// project first when not running); true when a label changed.
using traduction_application = std::function<bool(const std::string& de, const std::string& vers, bool en_marche)>;
void installe_traduction_application(traduction_application t);

// When `code` differs from langue_courante: the objects are translated into it
// (nothing without an installed translation) and it becomes langue_courante.
// True when the current language changed, so the caption must follow.
bool change_langue_creation(const std::string& code);
