#pragma once
// Looking symbols up in the variable tables, with their modifier prefixes.
#include <cstdint>
#include <string_view>

// The most recent successful lookup, read by the caller right after the call.
struct symbole_trouve {
  uint8_t type = 128;  // 128: nothing found
  uint16_t indice = 0;
  uint8_t modificateur = 0;
};
// One per thread, like the codec's other intermediate results.
// Constant-initialised: read from other files without a per-thread initialiser call.
extern constinit thread_local symbole_trouve dernier_symbole;

// Family of prefixes a field accepts: an operand's modifier byte (bit 7 clear
// contact, set coil), or aucun_prefixe.
constexpr int aucun_prefixe = 255;
constexpr int aucune_variable = 255;

// The index 0..31 of the symbol (kind and modifier in dernier_symbole); -1 unknown
// symbol or refused prefix, -2 misplaced "#", -3 empty text. The variable
// (type_saute, indice_saute) does not count (255, 255: none).
int16_t code_symbole(std::string_view texte, int type_saute, int indice_saute, int famille);

// The same lookup without a trace: nothing written (not even dernier_symbole)
// and nothing journalled; for repaints that only look.
struct resultat_symbole {
  int16_t code;         // as code_symbole
  symbole_trouve trouve;  // type 128 when nothing was found
};
resultat_symbole cherche_symbole(std::string_view texte, int type_saute, int indice_saute, int famille);

// "Inputs", "Outputs", "Bits", "Integers", "Reals", "Steps", "Transitions"; "" otherwise.
// The kind's name in English; windows show it translated in context "variables".
const char* nom_type_variable(int type);
