#pragma once
// What the keypad keys of the text entry dialog do to the field's text.
#include <string>
#include <string_view>

// "+1" (sens 1) and "-1" (sens -1): a text holding "." is a real number, written
// back with 9 significant digits; otherwise the leading decimal integer.
std::string ajoute_unite(std::string_view texte, int sens);

// "-": removes a leading "-", or puts one in front.
std::string inverse_signe(std::string_view texte);
