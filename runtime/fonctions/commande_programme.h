#pragma once
// The command line of a WinExec command file turned into a program and its
// argument vector: no shell ever sees it.
#include <string>
#include <string_view>
#include <vector>

// "<APPDOR>" (this program's path), "<REPDOR>" (its folder) and "<REPAPPLI>"
// (the project folder), found without regard to case, replaced by the folder
// followed by a separator. The search goes on after the inserted text, so a
// folder whose name holds a placeholder cannot make it loop.
std::string remplace_reperes(std::string_view texte);

// Words split at blanks outside double quotes (the quotes are removed), then
// placeholders replaced inside each word: a folder with blanks stays one argument.
std::vector<std::string> decoupe_commande(std::string_view ligne);
