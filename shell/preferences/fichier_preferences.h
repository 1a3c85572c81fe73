#pragma once
// TANDORIL.INI: one "key=value" line per leaf of the navigator's Preferences
// subtree, in tree order; the keys are the item texts from the second level down.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/navigateur/arbre_navigateur.h"
#include "shell/preferences/preferences.h"

// Only this much of the file is looked at.
constexpr size_t taille_lue_preferences = 4096;

// TANDORIL.INI of the program folder when the program may write there, else of
// the folder "tandoril" in the user's configuration folder.
std::string chemin_preferences();

struct cle_preference {
  int32_t id;
  std::string cle;  // "Ladder.Colors.Counter"
};
// The leaves under "Preferences" (id 2000) in tree order; a text is cut at its
// first "=" (string items show their value after it).
std::vector<cle_preference> cles_preferences(const liste_navigateur& noeuds);

// Reads a file's text: defaults first (not the custom colours), then every key
// found (case-insensitive, its first occurrence). String items get the text
// "name=value". The custom colours go into the palette and the project header
// only when the project carries none; the project is then marked as carrying them.
void lit_preferences(std::string_view contenu, liste_navigateur& noeuds, preferences_utilisateur& p, uint8_t* bloc);
// The file's text for the current values, custom colours from the palette.
std::string texte_preferences(const liste_navigateur& noeuds, const preferences_utilisateur& p);

// The file itself, on `preferences` and the open project. Reading: false when the
// file cannot be opened. Writing: the file is replaced whole; false (with a
// journal line) when it cannot be written.
bool preferences_ini(bool lecture, liste_navigateur& noeuds);
