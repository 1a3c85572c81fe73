#pragma once
// The 16-byte header of an object library file (*.BIM): how many objects,
// symbols, lines, GRAFCET cells and blocks follow, in that order.
#include <cstdint>

#include "platform/bytes.h"

struct entete_bim {
  static constexpr size_t taille = 16;
  enum champ : size_t {
    OBJETS = 0,            // int16 0..128
    SYMBOLES = 2,          // int16 0..32
    LIGNES = 4,            // int16: > 0 instruction lines; < 0 a literal text in ~count records
    PREMIERE_COLONNE = 6,  // int16, -1 without cells
    PREMIERE_RANGEE = 8,   // int16, -1
    DERNIERE_COLONNE = 10, // int16, -2
    DERNIERE_RANGEE = 12,  // int16, -2
    BLOCS = 14,            // int16
  };
  // What a library holds at most.
  static constexpr int objets_max = 128, symboles_max = 32, lignes_max = 16, blocs_max = 24;

  uint8_t octets[taille];

  int16_t mot(size_t champ) const { return platform::get_i16(octets + champ); }
  void mot(size_t champ, int16_t v) { platform::put_i16(octets + champ, v); }
};
static_assert(sizeof(entete_bim) == entete_bim::taille);
static_assert(alignof(entete_bim) == 1);

// A symbol record of a library: the variable's data-type code (8 for a step)
// and kind come in two arrays before the 44-byte variable records.
constexpr uint8_t type_donnees_etape_bim = 8;
