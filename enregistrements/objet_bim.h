#pragma once
// The 125-byte object record of old projects and of library files, and its
// conversions to and from the stored 155-byte object.
#include <cstddef>
#include <cstdint>

#include "enregistrements/objet_graphique.h"

constexpr size_t taille_objet_bim = 125;

struct objet_bim {
  enum champ : size_t { POINTS = 0, MOTS = 16, COULEUR_FOND = 32, COULEUR_TRAIT = 36, LIBELLE = 40,
                        VARIABLES = 70, COULEURS = 105 };
  static constexpr size_t taille_libelle = 30;  // ANSI
};
static_assert(objet_bim::COULEURS + 5 * 4 == taille_objet_bim);

// The label goes from the ANSI code page to UTF-16; a value object (type 701)
// whose label holds no "." gets the label "0".
void objet_v7_vers_v8(const uint8_t* bim, objet_graphique& objet);
void objet_v8_vers_v7(const objet_graphique& objet, uint8_t* bim);

// A type-701 object whose label (as ANSI text) holds no "." gets the label "0".
void regle_libelle_701(objet_graphique& objet);
