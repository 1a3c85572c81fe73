/*
 * Views a compiled statement as raw bytes. A 2-byte kind and a 1-byte result type come first, then
 * the 13-byte destination operand at 3. Fifteen 28-byte items follow from offset 16, each made of
 * operand a, a 2-byte operator and operand b. The operands are handed out as operande_compile
 * references into the same bytes, so editing them edits the statement.
 */
#pragma once
// One compiled literal statement (436 bytes) and its 13-byte operands; 1,024
// statements a page, 16 pages, built by the compiler and read by the interpreter.
#include <cstdint>

#include "platform/bytes.h"
#include "enregistrements/bloc_projet.h"

struct operande_compile {
  static constexpr size_t taille = 13;
  enum champ : size_t { MASQUE = 0, TYPE = 1, VALEUR = 3, INDICE = 7, TAILLE = 9, BIT = 11, MODIFICATEUR = 12 };
  static constexpr uint8_t sans_bit = 0x80;
  // An operand of this kind refers to the result of another item in the same statement rather than
  // to a variable.
  static constexpr int16_t type_item = 15;  // the result of an item of the same statement

  uint8_t octets[taille];

  uint8_t masque() const { return octets[MASQUE]; }
  void masque(uint8_t v) { octets[MASQUE] = v; }
  int16_t type() const { return platform::get_i16(octets + TYPE); }
  void type(int16_t v) { platform::put_i16(octets + TYPE, v); }
  int32_t valeur() const { return platform::get_i32(octets + VALEUR); }
  void valeur(int32_t v) { platform::put_i32(octets + VALEUR, v); }
  int16_t indice() const { return platform::get_i16(octets + INDICE); }
  void indice(int16_t v) { platform::put_i16(octets + INDICE, v); }
  int16_t taille_tableau() const { return platform::get_i16(octets + TAILLE); }
  void taille_tableau(int16_t v) { platform::put_i16(octets + TAILLE, v); }
  uint8_t bit() const { return octets[BIT]; }
  void bit(uint8_t v) { octets[BIT] = v; }
  uint8_t modificateur() const { return octets[MODIFICATEUR]; }
  void modificateur(uint8_t v) { octets[MODIFICATEUR] = v; }

  // {type 0, kind -1, value 0, no index, size 1, no bit, no modifier}
  void vide();
};
static_assert(sizeof(operande_compile) == operande_compile::taille);
static_assert(alignof(operande_compile) == 1);

// Statement kinds.
enum : int16_t {
  // Control-flow kinds (I_SI..I_APPEL) use the destination's value as their link, through lien().
  I_VIDE = -1, I_AFFECTATION = 2, I_BOOLEEN = 30, I_NUMERIQUE = 40, I_SI = 250, I_TANT_QUE = 251, I_POUR = 252,
  I_FIN_SI = 253, I_FIN_TANT_QUE = 254, I_SUIVANT = 255, I_SINON = 256, I_FORCAGE = 265, I_APPEL = 268
};

struct ligne_compil {
  static constexpr size_t taille = 436;
  static constexpr int items_max = 15;
  static constexpr size_t taille_item = 28;
  // ITEMS = 16 because the destination runs from 3 to 15 (13 bytes).
  enum champ : size_t { TYPE = 0, TYPE_RESULTAT = 2, DESTINATION = 3, ITEMS = 16 };
  // 13 bytes for a, 2 for the operator at 13, 13 for b at 15: 28 bytes in all.
  enum champ_item : size_t { ITEM_A = 0, ITEM_OPERATEUR = 13, ITEM_B = 15 };

  uint8_t octets[taille];

  int16_t type() const { return platform::get_i16(octets + TYPE); }
  void type(int16_t v) { platform::put_i16(octets + TYPE, v); }
  uint8_t type_resultat() const { return octets[TYPE_RESULTAT]; }
  void type_resultat(uint8_t v) { octets[TYPE_RESULTAT] = v; }
  // A reference into octets and not a copy, so lien() and vide() change the statement itself.
  operande_compile& destination() { return *reinterpret_cast<operande_compile*>(octets + DESTINATION); }
  const operande_compile& destination() const {
    return *reinterpret_cast<const operande_compile*>(octets + DESTINATION);
  }
  // Control statements keep their link (a statement index or a page) in the
  // destination's value.
  int32_t lien() const { return destination().valeur(); }
  void lien(int32_t v) { destination().valeur(v); }

  // k is not checked and must be 0..14: item 14 starts at 16 + 14 × 28 = 408 and ends at 436.
  operande_compile& a(int k) { return *reinterpret_cast<operande_compile*>(item(k) + ITEM_A); }
  const operande_compile& a(int k) const { return *reinterpret_cast<const operande_compile*>(item(k) + ITEM_A); }
  operande_compile& b(int k) { return *reinterpret_cast<operande_compile*>(item(k) + ITEM_B); }
  const operande_compile& b(int k) const { return *reinterpret_cast<const operande_compile*>(item(k) + ITEM_B); }
  int16_t operateur(int k) const { return platform::get_i16(item(k) + ITEM_OPERATEUR); }
  void operateur(int k, int16_t v) { platform::put_i16(item(k) + ITEM_OPERATEUR, v); }

  // Kind -1, result type 0xFF, every operand empty and every operator -1.
  void initialise();

 private:
  uint8_t* item(int k) { return octets + ITEMS + taille_item * static_cast<size_t>(k); }
  const uint8_t* item(int k) const { return octets + ITEMS + taille_item * static_cast<size_t>(k); }
};
static_assert(sizeof(ligne_compil) == ligne_compil::taille);
static_assert(alignof(ligne_compil) == 1);
// 16 + 15 × 28 = 436, so the items fill the statement exactly.
static_assert(ligne_compil::ITEMS + ligne_compil::items_max * ligne_compil::taille_item == ligne_compil::taille);

constexpr int lignes_compilees_max = 1024;
