#pragma once
// Import and export of the project's dictionary as an exchange file.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* nom_fichier_dictionnaire = "DICTIONARY_UNICODE.TXT";
inline constexpr const char* erreur_fichier_dictionnaire = "UNICODE : File or format fault";

// Replaces the project's dictionary by the file's contents, with the journal
// lines of the import. False when the file is refused: nothing is changed then.
bool importe_dictionnaire(const std::vector<uint8_t>& octets);

enum class issue_export { fait, langue_source_absente, fichier_non_cree };

// Collects the labels the options choose into the dictionary (the source language
// is the project's creation language) and writes the file; every row with
// EXPORTE_INUTILISES, else the used rows only. An existing file is replaced
// only by a whole new one.
issue_export exporte_dictionnaire(const std::string& chemin, int options);
