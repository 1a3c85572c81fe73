#pragma once
// Makes a text usable as a symbol, in place: blanks and operator characters are
// replaced ("LEVEL >= 2.5" becomes "LEVEL_GE_2_5").
#include <string>

void nettoie_nom(std::string& texte);
void nettoie_nom(char* texte);
