#pragma once
// The vocabulary of literal programs: its own keywords, the separator
// characters, and the class of a token (as the compiler codes it and as the
// editor colours it).
#include <cstdint>
#include <string>
#include <string_view>

// Literal keywords, code 250 + position (not L_: the C library defines L_SET).
enum : int16_t {
  ML_IF = 250, ML_WHILE, ML_FOR, ML_END_IF, ML_END_WHILE, ML_NEXT, ML_ELSE, ML_THEN, ML_DO, ML_TO, ML_STEP,
  ML_NOT, ML_RE, ML_FE, ML_FST, ML_SET, ML_RESET, ML_UNF, ML_CALL, ML_SR1, ML_SR15 = ML_SR1 + 14,
  ML_AND, ML_OR, ML_XOR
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
