#pragma once
// The vocabulary of literal programs: its own keywords, the separator
// characters, and the class of a token (as the compiler codes it and as the
// editor colours it).
#include <cstdint>
#include <string>
#include <string_view>

// Literal keywords, code 250 + position.
enum : int16_t {
  L_IF = 250, L_WHILE, L_FOR, L_END_IF, L_END_WHILE, L_NEXT, L_ELSE, L_THEN, L_DO, L_TO, L_STEP,
  L_NOT, L_RE, L_FE, L_FST, L_SET, L_RESET, L_UNF, L_CALL, L_SR1, L_SR15 = L_SR1 + 14,
  L_AND, L_OR, L_XOR
};
constexpr int nombre_mots_litteraux = 37;
extern const char* const mots_litteraux[nombre_mots_litteraux];

// Separator characters, code 300 + position.
constexpr std::string_view caracteres_separateurs = "(),;:<>=+-*/%#.[]";
enum : int16_t {
  S_PAR_OUVRANTE = 300, S_PAR_FERMANTE, S_VIRGULE, S_POINT_VIRGULE, S_DEUX_POINTS, S_INFERIEUR, S_SUPERIEUR, S_EGAL,
  S_PLUS, S_MOINS, S_FOIS, S_DIVISE, S_POURCENT, S_DIESE, S_POINT, S_CROCHET_OUVRANT, S_CROCHET_FERMANT
};
inline bool est_separateur(char c) { return caracteres_separateurs.find(c) != std::string_view::npos; }

enum class classe_jeton { inconnu, fin_instruction, separateur, mot_cle, constante, fonction, symbole, sous_programme };

struct jeton_classe {
  classe_jeton classe = classe_jeton::inconnu;
  int16_t code = -1;       // as stored: "<" is 82, And is 60...
  int16_t code_lu = -1;    // before the storing map: And is 284
  int32_t valeur = 0;
  std::string ecriture;    // the spelling to write back, empty to keep the token
};

// The class of one token of a program (the text as typed, at most 29 characters).
jeton_classe classe_texte_jeton(std::string_view texte);

// The palette colour of a class, -1 for unknown tokens.
int couleur_classe(classe_jeton c);

// Keyword codes the literal language does not take from the codec.
bool mot_cle_refuse(int code);
