#pragma once
// What one row of the variables page shows.
#include <string>

struct texte_ligne_var {
  std::string etiquette;  // the index label
  std::string symbole;    // Windows-1252 as stored
  std::string initiale;
  std::string courante;
  bool force = false;
  bool reservee = false;  // symbol and force box disabled
};

// Row `ligne` of kind `genre`: a reserved row from the project block, the others
// from the live table. With `hexa_es`, inputs and outputs are labelled "card.bit".
texte_ligne_var texte_ligne(int genre, int ligne, bool hexa_es);

// A value as the page prints it, in the record's format under the kind's types.
std::string texte_valeur(int genre, int format, int32_t valeur);
