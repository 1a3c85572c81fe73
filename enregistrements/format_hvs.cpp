/*
 * Copies the eight 16-bit date fields to and from 16 bytes in declaration order, field i at offset
 * 2·i, so ecrit writes back exactly what lit read.
 */
#include "enregistrements/format_hvs.h"

void date_heure::lit(const uint8_t* p) {
  uint16_t* champs[8] = {&annee, &mois, &jour_semaine, &jour, &heure, &minute, &seconde, &milliemes};
  for (int i = 0; i < 8; ++i) *champs[i] = platform::get_u16(p + 2 * i);
}

void date_heure::ecrit(uint8_t* p) const {
  const uint16_t champs[8] = {annee, mois, jour_semaine, jour, heure, minute, seconde, milliemes};
  for (int i = 0; i < 8; ++i) platform::put_u16(p + 2 * i, champs[i]);
}
