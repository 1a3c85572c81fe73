/*
 * Lays out, as a template over the byte count N, the fields common to the stored graphic object
 * and its longer working copy. Fixed offsets hold four 32-bit coordinates, 16-bit group, type,
 * options, mode, font, width and style words, two 32-bit colours, a 30-unit UTF-16 label, five
 * operands and five colour values. Each field is read and written through the platform byte
 * helpers. Both sizes share these accessors because the working copy starts with the same bytes.
 */
#pragma once
// The fields shared by the stored object (155 bytes) and the page window's
// working copy (235 bytes), which begins with the same 155 bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "enregistrements/operande.h"

template <size_t N>
struct champs_objet {
  enum champ : size_t {
    XA = 0, YA = 4, XB = 8, YB = 12,
    GROUPE = 16, TYPE_OBJET = 18, OPTIONS = 20, MODE = 22, POLICE = 24,
    EPAISSEUR = 26, STYLE_TRAIT = 28, STYLE_FOND = 30,
    COULEUR_FOND = 32, COULEUR_TRAIT = 36,
    // The 30 two-byte units fill offsets 40 to 99, ending where VARIABLES begins.
    LIBELLE = 40,      // 30 UTF-16 units
    VARIABLES = 100,   // 5 operands
    // Five 4-byte values fill offsets 135 to 154, the last bytes of the 155-byte stored object.
    COULEURS = 135,    // 5 colour values
  };
  static constexpr size_t unites_libelle = 30;  // at most 29 characters
  static constexpr int nombre_variables = 5;
  static constexpr int nombre_couleurs = 5;

  // Options bits.
  static constexpr int16_t anime = 0x1, force = 0x2, developpeur = 0x4, cache = 0x100;

  // Every offset used here lies below 155, so N must be at least 155; the stored object uses 155
  // and the working copy 235.
  uint8_t octets[N];

  // Each accessor reads at the same fixed offset whatever N is, so the bytes past 155 in the
  // working copy are never touched here.
  int32_t xa() const { return platform::get_i32(octets + XA); }
  void xa(int32_t v) { platform::put_i32(octets + XA, v); }
  int32_t ya() const { return platform::get_i32(octets + YA); }
  void ya(int32_t v) { platform::put_i32(octets + YA, v); }
  int32_t xb() const { return platform::get_i32(octets + XB); }
  void xb(int32_t v) { platform::put_i32(octets + XB, v); }
  int32_t yb() const { return platform::get_i32(octets + YB); }
  void yb(int32_t v) { platform::put_i32(octets + YB, v); }
  int16_t groupe() const { return platform::get_i16(octets + GROUPE); }
  void groupe(int16_t v) { platform::put_i16(octets + GROUPE, v); }
  int16_t type_objet() const { return platform::get_i16(octets + TYPE_OBJET); }
  void type_objet(int16_t v) { platform::put_i16(octets + TYPE_OBJET, v); }
  int16_t options() const { return platform::get_i16(octets + OPTIONS); }
  void options(int16_t v) { platform::put_i16(octets + OPTIONS, v); }
  int16_t mode() const { return platform::get_i16(octets + MODE); }
  void mode(int16_t v) { platform::put_i16(octets + MODE, v); }
  int16_t police() const { return platform::get_i16(octets + POLICE); }
  void police(int16_t v) { platform::put_i16(octets + POLICE, v); }
  int16_t epaisseur() const { return platform::get_i16(octets + EPAISSEUR); }
  void epaisseur(int16_t v) { platform::put_i16(octets + EPAISSEUR, v); }
  int16_t style_trait() const { return platform::get_i16(octets + STYLE_TRAIT); }
  void style_trait(int16_t v) { platform::put_i16(octets + STYLE_TRAIT, v); }
  int16_t style_fond() const { return platform::get_i16(octets + STYLE_FOND); }
  void style_fond(int16_t v) { platform::put_i16(octets + STYLE_FOND, v); }
  uint32_t couleur_fond() const { return platform::get_u32(octets + COULEUR_FOND); }
  void couleur_fond(uint32_t v) { platform::put_u32(octets + COULEUR_FOND, v); }
  uint32_t couleur_trait() const { return platform::get_u32(octets + COULEUR_TRAIT); }
  void couleur_trait(uint32_t v) { platform::put_u32(octets + COULEUR_TRAIT, v); }
  std::u16string libelle() const { return platform::get_text16(octets + LIBELLE, unites_libelle); }
  void libelle(std::u16string_view t) { platform::put_text16(octets + LIBELLE, unites_libelle, t); }
  operande& variable(int k) { return *reinterpret_cast<operande*>(octets + VARIABLES + operande::taille * k); }
  const operande& variable(int k) const {
    return *reinterpret_cast<const operande*>(octets + VARIABLES + operande::taille * k);
  }
  // Colour k sits at 135 + 4 × k; k is unchecked, and k = 4 reads bytes 151 to 154.
  uint32_t couleur(int k) const { return platform::get_u32(octets + COULEURS + 4 * k); }
  void couleur(int k, uint32_t v) { platform::put_u32(octets + COULEURS + 4 * k, v); }
};
