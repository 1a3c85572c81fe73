#pragma once
// The writer of NAME.SIM_SYMB-HISTORY.txt: one line "old<TAB>new" per rename of a
// monitored variable, oldest first, so that day files can follow their channels.
#include <string>
#include <string_view>

// "<project file>_SYMB-HISTORY.txt" beside the project (an existing file found
// without regard to case).
std::string chemin_historique_symboles(const std::string& dossier, const std::string& fichier);

// Appends "ancien\tnouveau\n" (symbols as stored, Windows-1252, written as UTF-8);
// false when the file cannot be written.
bool ajoute_historique_symbole(const std::string& dossier, const std::string& fichier, std::string_view ancien,
                               std::string_view nouveau);
