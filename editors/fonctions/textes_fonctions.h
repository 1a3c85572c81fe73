#pragma once
// The texts the function-block editor shows (journal lines, captions, field
// labels) pass through one translator, which the windows install for the French
// program. Without it the English text is the text.
#include <functional>
#include <string>

using traducteur_fonctions = std::function<std::string(const char* anglais)>;
void installe_traducteur_fonctions(traducteur_fonctions t);

// UTF-8, in the program's language. Any thread.
std::string tr_fct(const char* anglais);

// A red journal line with an empty text, as the editor reports its refusals.
void refus_fonctions(const char* anglais);
