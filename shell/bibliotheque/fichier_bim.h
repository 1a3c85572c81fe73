#pragma once
// The library file *.BIM: header, objects, symbols (type codes, kinds, 44-byte
// variable records), lines or literal text, GRAFCET cells column by column,
// blocks. A file is read whole and checked whole: every count, range, index
// and text terminator, and its exact length; a damaged file is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/bibliotheque/bibliotheque.h"

enum class erreur_bim {
  aucune,
  illisible,          // the file cannot be read
  tronque,            // shorter than its counts say
  trop_long,          // bytes after the last record
  nombre_objets,
  nombre_symboles,
  nombre_lignes,
  rectangle,          // the GRAFCET range is outside the page
  nombre_blocs,
  symbole,            // a symbol's kind or type code is not a variable's
  symbole_sans_fin,   // a symbol without its terminator
  texte_sans_fin,     // a literal text without its terminator
  indice_symbole,     // an operand names a symbol the library lacks
};
// The message of an error, in the system's words (the windows translate it).
const char* message_erreur_bim(erreur_bim e);

struct lecture_bim {
  erreur_bim erreur = erreur_bim::aucune;
  bibliotheque bib;
};
lecture_bim lit_bibliotheque(const std::vector<uint8_t>& octets);
lecture_bim lit_fichier_bibliotheque(const std::string& chemin);

std::vector<uint8_t> ecrit_bibliotheque(const bibliotheque& b);
// Written beside and renamed over the file, so that a failure leaves the old one.
bool ecrit_fichier_bibliotheque(const std::string& chemin, const bibliotheque& b);
