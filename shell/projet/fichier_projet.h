#pragma once
// Paths of the open project's file and of its side files (NAME.TMP, NAME.BAK,
// NAME.DAT, NAME.BAT), from the project folder and the file's real name.
#include <string>

std::string chemin_projet();
// The file name without its last four characters (".SIM").
std::string base_projet();
// The side file with that extension: an existing one found by exact name or
// without regard to case, else the name to create.
std::string fichier_annexe(const std::string& extension);
