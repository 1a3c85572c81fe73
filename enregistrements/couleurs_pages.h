#pragma once
// Page backgrounds and the editor's defaults for new objects and the grid.
// Also the 80-byte tail of the count record of the .SIM file.
#include <cstdint>

#include "platform/bytes.h"
#include "enregistrements/bloc_projet.h"

// Grid word: low byte the display step, high byte the magnetism step, in
// pixels; a display step of 0 counts as 5, a magnetism step of 0 as the display step.
inline int pas_affichage_grille(uint16_t mot) { return (mot & 0xFF) == 0 ? 5 : (mot & 0xFF); }
inline int pas_magnetisme_grille(uint16_t mot) { return (mot >> 8) == 0 ? pas_affichage_grille(mot) : (mot >> 8); }

struct couleurs_pages {
  static constexpr size_t taille = 80;
  enum champ : size_t { FONDS = 0, TRAIT = 64, REMPLISSAGE = 68, GRILLE = 72, PAS_GRILLE = 76, OPTIONS_GRILLE = 78 };
  // Grid flags.
  static constexpr int16_t grille_visible = 1, grille_magnetique = 2;

  uint8_t octets[taille];

  uint32_t fond(int page) const { return platform::get_u32(octets + FONDS + 4 * page); }
  void fond(int page, uint32_t v) { platform::put_u32(octets + FONDS + 4 * page, v); }
  uint32_t trait() const { return platform::get_u32(octets + TRAIT); }
  void trait(uint32_t v) { platform::put_u32(octets + TRAIT, v); }
  uint32_t remplissage() const { return platform::get_u32(octets + REMPLISSAGE); }
  void remplissage(uint32_t v) { platform::put_u32(octets + REMPLISSAGE, v); }
  uint32_t grille() const { return platform::get_u32(octets + GRILLE); }
  void grille(uint32_t v) { platform::put_u32(octets + GRILLE, v); }
  // Low byte the X step in pixels, high byte the Y step.
  int16_t pas_grille() const { return platform::get_i16(octets + PAS_GRILLE); }
  void pas_grille(int16_t v) { platform::put_i16(octets + PAS_GRILLE, v); }
  int16_t options_grille() const { return platform::get_i16(octets + OPTIONS_GRILLE); }
  void options_grille(int16_t v) { platform::put_i16(octets + OPTIONS_GRILLE, v); }
  int pas_x() const { return pas_affichage_grille(static_cast<uint16_t>(pas_grille())); }
  int pas_y() const { return pas_magnetisme_grille(static_cast<uint16_t>(pas_grille())); }
};
static_assert(sizeof(couleurs_pages) == couleurs_pages::taille);
static_assert(couleurs_pages::taille == taille_couleurs_pages);

inline couleurs_pages& couleurs_des_pages(uint8_t* bloc) {
  return *reinterpret_cast<couleurs_pages*>(bloc + offset_couleurs_pages);
}
