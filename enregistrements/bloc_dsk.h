#pragma once
// The count record of the .SIM file (174 bytes), built at every save: the table
// dimensions, the number of records written per table, and the page colours.
#include <cstdint>

#include "platform/bytes.h"
#include "enregistrements/couleurs_pages.h"

struct bloc_dsk {
  static constexpr size_t taille = 174;
  enum champ : size_t { DIMS = 0, NBO = 14, NBV = 46, NBL = 60, NBF = 92, COULEURS = 94 };
  // Read in pieces: the dimensions first, then the rest (files with 16 programs).
  static constexpr size_t taille_dims = 14;
  static constexpr int16_t dims_courantes[7] = {16, 128, 32, 16, 16, 8, 16};
  enum dim : int { DIM_PAGES, DIM_OBJETS, DIM_VARIABLES, DIM_PROGRAMMES, DIM_LIGNES, DIM_GRAFCET, DIM_BLOCS };

  uint8_t octets[taille];

  int16_t dims(int i) const { return platform::get_i16(octets + DIMS + 2 * i); }
  void dims(int i, int16_t v) { platform::put_i16(octets + DIMS + 2 * i, v); }
  int16_t nbo(int page) const { return platform::get_i16(octets + NBO + 2 * page); }
  void nbo(int page, int16_t v) { platform::put_i16(octets + NBO + 2 * page, v); }
  int16_t nbv(int type) const { return platform::get_i16(octets + NBV + 2 * type); }
  void nbv(int type, int16_t v) { platform::put_i16(octets + NBV + 2 * type, v); }
  int16_t nbl(int programme) const { return platform::get_i16(octets + NBL + 2 * programme); }
  void nbl(int programme, int16_t v) { platform::put_i16(octets + NBL + 2 * programme, v); }
  int16_t nbf() const { return platform::get_i16(octets + NBF); }
  void nbf(int16_t v) { platform::put_i16(octets + NBF, v); }
  couleurs_pages& couleurs() { return *reinterpret_cast<couleurs_pages*>(octets + COULEURS); }
};
static_assert(sizeof(bloc_dsk) == bloc_dsk::taille);
static_assert(bloc_dsk::COULEURS + couleurs_pages::taille == bloc_dsk::taille);

// The counts of a block by the saving rules, with the current dimensions and the
// block's page colours in the tail.
bloc_dsk calcule_comptes(const uint8_t* bloc);
// The object count of one synoptic page (0..15) as the file stores it.
int16_t compte_objets_page(const uint8_t* bloc, int page);
