/*
 * Holds a 12-byte scenario action as a plain byte array. Its accessors read and write the time,
 * class, index, value and forcing fields at fixed, unaligned offsets through the platform byte
 * helpers, so the struct has no padding and maps one-to-one onto the bytes of the file.
 */
#pragma once
// One action of a recorded scenario (NAME.SVA), 12 bytes.
#include <cstddef>
#include <cstdint>

#include "platform/bytes.h"

struct enreg_scenario {
  static constexpr size_t taille = 12;
  enum champ : size_t { TEMPS = 0, CLASSE = 4, INDEX = 5, VALEUR = 7, FORCAGE = 11 };
  static constexpr uint8_t sans_enregistrement = 0x80;
  static constexpr uint8_t zoom_entre = 50;

  // Zero-initialised, so a newly built action has time 0, class 0, index 0, value 0 and forcing 0
  // until its setters are called.
  uint8_t octets[taille] = {};

  uint32_t temps() const { return platform::get_u32(octets + TEMPS); }
  void temps(uint32_t v) { platform::put_u32(octets + TEMPS, v); }
  uint8_t classe() const { return octets[CLASSE]; }
  void classe(uint8_t v) { octets[CLASSE] = v; }
  int16_t index() const { return platform::get_i16(octets + INDEX); }
  void index(int16_t v) { platform::put_i16(octets + INDEX, v); }
  int32_t valeur() const { return platform::get_i32(octets + VALEUR); }
  void valeur(int32_t v) { platform::put_i32(octets + VALEUR, v); }
  uint8_t forcage() const { return octets[FORCAGE]; }
  void forcage(uint8_t v) { octets[FORCAGE] = v; }
};
static_assert(sizeof(enreg_scenario) == enreg_scenario::taille);
