#pragma once
// What the language chooser does to an empty program slot: it becomes a literal
// program or an instruction list, still empty (code 255) until something is stored.
#include <cstdint>
#include <string>

enum class langage_programme { liste, litteral };

// The stored name of program p (Windows-1252, without the navigator's suffix).
std::string nom_programme(const uint8_t* bloc, int programme);

// A literal program: "LITTERAL", "END", the text "(*** Program NAME ***)" and
// the saved selection and scroll at 0. An instruction list: 16 free lines, line
// 0 "LADDER NAME" with the label "END". Line 0's code is 255 either way.
void prepare_programme(uint8_t* bloc, int programme, langage_programme langage);

// The navigator's text for the program after the choice: its name and "_(ST)"
// or "_(LD)" (UTF-8).
std::string libelle_apres_choix(const uint8_t* bloc, int programme, langage_programme langage);
