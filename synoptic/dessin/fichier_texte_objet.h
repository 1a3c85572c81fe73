#pragma once
// The text files that notepads and list boxes show, named by the object's label
// and found in the project folder whatever the case of their name. The readers
// bound what they keep, whatever the file holds, and give Windows-1252 text with
// line feeds (files made as UTF-8 or Windows-1252, with LF or CRLF).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Longest text kept from a file.
constexpr size_t longueur_texte_fichier = 2047;
// Longest list-box line kept.
constexpr size_t longueur_ligne_liste = 256;

// The path of the file named by `nom` (Windows-1252) in `dossier`; empty when no
// such file exists or the name is not a bare file name.
std::string chemin_fichier_objet(const std::string& dossier, std::string_view nom);

// The path of the text file `nom` names in `dossier` for editing: the file
// found there, else a new one holding "Votre texte..."; empty when the name is
// not a bare file name or the file cannot be made.
std::string fichier_objet_a_editer(const std::string& dossier, std::string_view nom);

// A notepad's text: from the start up to the first currency sign (0xA4) or the
// end, at most 2,047 characters; `marges` puts a line feed before and after it.
std::optional<std::string> lit_bloc_notes(const std::string& chemin, bool marges);

// Line `numero` (0 the first) of a list file: a number beyond the end gives the
// last line, an empty line gives the line before it.
std::optional<std::string> lit_ligne_liste(const std::string& chemin, int32_t numero);

// Longest line of the in-place list.
constexpr size_t longueur_ligne_saisie = 255;
// Every non-empty line of a list file, in order, each cut to 255 characters;
// at most `maximum` lines.
std::optional<std::vector<std::string>> lit_lignes_liste(const std::string& chemin, size_t maximum = 32767);
