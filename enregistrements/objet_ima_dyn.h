/*
 * Extends the 155 stored object bytes with 80 working bytes for drawing: three values, a bounding
 * zone, offsets, a drawing mode, a state, a 32-byte ANSI text and a centre. stocke() reads the
 * leading 155 bytes as an objet_graphique in place, so changes made through it reach this copy
 * directly.
 */
#pragma once
// The page window's working copy of an object: the 155 stored bytes followed by
// 80 bytes of values worked out for drawing and animation.
#include <cstdint>
#include <string>
#include <string_view>

#include "enregistrements/objet_graphique.h"

struct objet_ima_dyn : champs_objet<235> {
  static constexpr size_t taille = 235;
  enum champ_dyn : size_t {
    // These fields start at 155, right after the stored part, and CENTRE_Y at 231 ends at 234, the
    // last of the 235 bytes.
    VALEUR_1 = 155, VALEUR_2 = 159, VALEUR_3 = 163,
    ZONE = 167,  // left, top, right, bottom
    DECALAGE_X = 183, DECALAGE_Y = 187,
    MODE_TRACE = 191, ETAT = 193,
    TEXTE = 195,  // char[32], ANSI
    CENTRE_X = 227, CENTRE_Y = 231,
  };
  static constexpr size_t taille_texte = 32;

  objet_graphique& stocke() { return *reinterpret_cast<objet_graphique*>(octets); }
  const objet_graphique& stocke() const { return *reinterpret_cast<const objet_graphique*>(octets); }

  // valeur_1 is a float for most types and an integer for a few: both views.
  float valeur_1() const { return platform::get_f32(octets + VALEUR_1); }
  void valeur_1(float v) { platform::put_f32(octets + VALEUR_1, v); }
  // The same four bytes as valeur_1: writing one view overwrites the other.
  int32_t valeur_1_entiere() const { return platform::get_i32(octets + VALEUR_1); }
  void valeur_1_entiere(int32_t v) { platform::put_i32(octets + VALEUR_1, v); }
  float valeur_2() const { return platform::get_f32(octets + VALEUR_2); }
  void valeur_2(float v) { platform::put_f32(octets + VALEUR_2, v); }
  float valeur_3() const { return platform::get_f32(octets + VALEUR_3); }
  void valeur_3(float v) { platform::put_f32(octets + VALEUR_3, v); }
  // k: 0 left, 1 top, 2 right, 3 bottom.
  int32_t zone(int k) const { return platform::get_i32(octets + ZONE + 4 * k); }
  void zone(int k, int32_t v) { platform::put_i32(octets + ZONE + 4 * k, v); }
  int32_t decalage_x() const { return platform::get_i32(octets + DECALAGE_X); }
  void decalage_x(int32_t v) { platform::put_i32(octets + DECALAGE_X, v); }
  int32_t decalage_y() const { return platform::get_i32(octets + DECALAGE_Y); }
  void decalage_y(int32_t v) { platform::put_i32(octets + DECALAGE_Y, v); }
  int16_t mode_trace() const { return platform::get_i16(octets + MODE_TRACE); }
  void mode_trace(int16_t v) { platform::put_i16(octets + MODE_TRACE, v); }
  int16_t etat() const { return platform::get_i16(octets + ETAT); }
  void etat(int16_t v) { platform::put_i16(octets + ETAT, v); }
  std::string texte() const { return platform::get_text(octets + TEXTE, taille_texte); }
  void texte(std::string_view t) { platform::put_text(octets + TEXTE, taille_texte, t); }
  int32_t centre_x() const { return platform::get_i32(octets + CENTRE_X); }
  void centre_x(int32_t v) { platform::put_i32(octets + CENTRE_X, v); }
  int32_t centre_y() const { return platform::get_i32(octets + CENTRE_Y); }
  void centre_y(int32_t v) { platform::put_i32(octets + CENTRE_Y, v); }
};
static_assert(sizeof(objet_ima_dyn) == objet_ima_dyn::taille);
static_assert(alignof(objet_ima_dyn) == 1);
