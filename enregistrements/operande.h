#pragma once
// The 7-byte reference to a variable, constant, call, label or keyword.
#include <cstdint>

#include "platform/bytes.h"

// Allowed-types mask bits.
enum : uint8_t { T_BOOL = 1, T_INT = 2, T_FLOAT = 4, T_STEP = 8, T_INSTR = 16 };

// Kind codes beyond the variable kinds 0..6.
enum : uint8_t {
  K_CONST_BIN = 10, K_CONST_DEC = 11, K_CONST_HEX = 12, K_CONST_REEL = 13,
  K_SAUT = 30, K_MOT_CLE_PREMIER = 50, K_MOT_CLE_DERNIER = 173, K_VIDE = 128
};

// Modifier bits.
enum : uint8_t { M_NEG = 1, M_FRONT_MONTANT = 2, M_FRONT_DESCENDANT = 4, M_SET = 8, M_RESET = 16,
                 M_FORCE = 32, M_DEFORCE = 64, M_INHIBE = 128 };

struct operande {
  static constexpr size_t taille = 7;
  enum champ : size_t { MASQUE = 0, TYPE = 1, VALEUR = 2, MODIFICATEUR = 6 };

  uint8_t octets[taille];

  uint8_t masque() const { return octets[MASQUE]; }
  void masque(uint8_t v) { octets[MASQUE] = v; }
  uint8_t type() const { return octets[TYPE]; }
  void type(uint8_t v) { octets[TYPE] = v; }
  int32_t valeur() const { return platform::get_i32(octets + VALEUR); }
  void valeur(int32_t v) { platform::put_i32(octets + VALEUR, v); }
  uint8_t modificateur() const { return octets[MODIFICATEUR]; }
  void modificateur(uint8_t v) { octets[MODIFICATEUR] = v; }
};
static_assert(sizeof(operande) == 7);

// Same kind and index: the same variable, whatever the mask and modifier.
inline bool meme_variable(const operande& a, const operande& b) {
  return a.type() == b.type() && a.valeur() == b.valeur();
}
static_assert(alignof(operande) == 1);
