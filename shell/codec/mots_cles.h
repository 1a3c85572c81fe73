#pragma once
// The keywords of both program languages (operators and built-in functions),
// codes 50 to 173.
#include <string>
#include <string_view>

constexpr int premier_mot_cle = 50;
// Input spellings, codes 50..175; "__END__" at 175 ends the table.
extern const char* const mots_cles_saisie[126];
// Printed spellings, codes 50..174.
extern const char* const mots_cles_affichage[125];

// The code of the keyword whose upper-case spelling is the text, which then takes
// the input spelling ("FLOAT" -> 108, "Float"); -1 when none.
int code_mot_cle(std::string& texte);
// The printed spelling of a code, empty outside the table.
const char* mot_cle_affichage(int code);
