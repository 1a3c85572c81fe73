#pragma once
// The tokens of one compilation or colouring of a literal program.
#include <array>
#include <cstdint>

constexpr int jetons_max = 8192;
constexpr int longueur_jeton_max = 29;

// Codes beyond those of the operand kinds and keywords.
constexpr int16_t J_INCONNU = -1;           // unknown token; also the end of the list
constexpr int16_t J_FIN_INSTRUCTION = 400;  // "\n": a line end or ":"

struct jeton_litteral {
  char texte[longueur_jeton_max + 1];
  int16_t code;
  int32_t valeur;
  int16_t item;      // the item that used it, -1 not yet used
  int32_t position;  // character index in the text
  int16_t longueur;  // characters in the text (before any cut)
};

struct jetons_litteral {
  int nombre = 0;
  std::array<jeton_litteral, jetons_max + 1> table{};  // one more for the end mark
};
