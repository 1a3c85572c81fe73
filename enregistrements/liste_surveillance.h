/*
 * Views the chart's watch list inside the project block: a count byte, 100 type bytes and 100
 * int16 indexes. The nth watched variable is the pair type(n), index(n).
 */
#pragma once
// The monitored-variable list of the chart (up to 100 entries).
#include <cstdint>

#include "platform/bytes.h"
#include "enregistrements/bloc_projet.h"

struct liste_surveillance {
  static constexpr size_t taille = 301;
  static constexpr int entrees = 100;
  // Marks a free slot in the types array.
  static constexpr uint8_t entree_vide = 128;
  // Types fill 1..100, and the int16 indexes start at 101: 101 + 2 × 100 = 301 bytes.
  enum champ : size_t { NOMBRE = 0, TYPES = 1, INDEX = 101 };

  uint8_t octets[taille];

  uint8_t nombre() const { return octets[NOMBRE]; }
  void nombre(uint8_t v) { octets[NOMBRE] = v; }
  uint8_t type(int i) const { return octets[TYPES + i]; }
  void type(int i, uint8_t v) { octets[TYPES + i] = v; }
  int16_t index(int i) const { return platform::get_i16(octets + INDEX + 2 * i); }
  void index(int i, int16_t v) { platform::put_i16(octets + INDEX + 2 * i, v); }
};
static_assert(sizeof(liste_surveillance) == liste_surveillance::taille);
static_assert(liste_surveillance::taille == taille_liste_surveillance);

inline liste_surveillance& surveillance(uint8_t* bloc) {
  // Reinterprets the block bytes in place, so changes are made directly in the project block.
  return *reinterpret_cast<liste_surveillance*>(bloc + offset_liste_surveillance);
}
