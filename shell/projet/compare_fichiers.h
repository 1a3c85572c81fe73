#pragma once
#include <string>

// 1 when both files have the same length and bytes, and also when either cannot
// be opened (nothing to tell apart); else 0.
int compare_fichiers(const std::string& chemin_1, const std::string& chemin_2);
