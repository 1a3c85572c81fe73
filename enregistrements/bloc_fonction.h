/*
 * Overlays one 238-byte function block record on the raw bytes of the project block. The champ
 * offsets place the label, type, page, cell, nine operands, six link words, six port-link bytes,
 * six ports of five floats and three trailing floats, and each accessor reads or writes its field
 * through the platform byte helpers. bloc_fonction_bloc turns a block index into a reference
 * inside the project block, so every setter edits the project in place. The static asserts tie
 * this layout to the block map.
 */
#pragma once
// One function block, 238 bytes; 16 in the project block, in execution order.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/operande.h"

struct bloc_fonction {
  static constexpr size_t taille = 238;
  enum champ : size_t {
    LIBELLE = 0,     // char[20]
    TYPE = 20, PAGE = 22, CELLULE = 24,
    OPERANDES = 25,  // 9 operands
    LIENS = 88,      // int16[6]
    PORT_LIE = 100,  // uint8[6]
    PORTS = 106,     // 6 ports x 5 float32
    TEMPS_CUMULE = 226, ETAT_2 = 230, ETAT_3 = 234,
  };
  static constexpr size_t taille_libelle = 20;
  static constexpr int nombre_operandes = 9;
  static constexpr int nombre_ports = 6;
  static constexpr int flottants_par_port = 5;
  static constexpr size_t taille_port = 20;
  static constexpr int16_t type_page_in = 199, type_page_out = 699, type_sous_page = 500, type_supprime = -1;
  // cellule_page_in (0) lies below every value cellule_de gives for non-negative positions, which
  // start at 4.
  static constexpr uint8_t cellule_page_in = 0, cellule_page_out = 28;
  static constexpr int16_t port_libre = -1;

  uint8_t octets[taille];

  std::string libelle() const { return platform::get_text(octets + LIBELLE, taille_libelle); }
  void libelle(std::string_view t) { platform::put_text(octets + LIBELLE, taille_libelle, t); }
  int16_t type() const { return platform::get_i16(octets + TYPE); }
  void type(int16_t v) { platform::put_i16(octets + TYPE, v); }
  int16_t page() const { return platform::get_i16(octets + PAGE); }
  void page(int16_t v) { platform::put_i16(octets + PAGE, v); }
  uint8_t cellule() const { return octets[CELLULE]; }
  void cellule(uint8_t v) { octets[CELLULE] = v; }
  // Operand i starts at 25 + operande::taille × i; i is not checked against nombre_operandes.
  operande& operande_bloc(int i) { return *reinterpret_cast<operande*>(octets + OPERANDES + operande::taille * i); }
  const operande& operande_bloc(int i) const {
    return *reinterpret_cast<const operande*>(octets + OPERANDES + operande::taille * i);
  }
  int16_t lien(int port) const { return platform::get_i16(octets + LIENS + 2 * port); }
  void lien(int port, int16_t v) { platform::put_i16(octets + LIENS + 2 * port, v); }
  uint8_t port_lie(int port) const { return octets[PORT_LIE + port]; }
  void port_lie(int port, uint8_t v) { octets[PORT_LIE + port] = v; }
  // Float k of a port sits at 106 + 20 × port + 4 × k, so port 2, float 3 is read at 106 + 40 + 12
  // = 158.
  float port(int port, int k) const { return platform::get_f32(octets + PORTS + taille_port * port + 4 * k); }
  void port(int port, int k, float v) { platform::put_f32(octets + PORTS + taille_port * port + 4 * k, v); }
  float temps_cumule() const { return platform::get_f32(octets + TEMPS_CUMULE); }
  void temps_cumule(float v) { platform::put_f32(octets + TEMPS_CUMULE, v); }
  float etat_2() const { return platform::get_f32(octets + ETAT_2); }
  void etat_2(float v) { platform::put_f32(octets + ETAT_2, v); }
  float etat_3() const { return platform::get_f32(octets + ETAT_3); }
  void etat_3(float v) { platform::put_f32(octets + ETAT_3, v); }

  // Cell number of a grid position: 4 + column x 4 + row.
  static constexpr uint8_t cellule_de(int colonne, int rangee) { return static_cast<uint8_t>(4 + colonne * 4 + rangee); }
};
static_assert(sizeof(bloc_fonction) == bloc_fonction::taille);
// With alignment 1, a record can sit at any byte offset of the block, as 407141 + 238 × index
// does.
static_assert(alignof(bloc_fonction) == 1);
static_assert(bloc_fonction::taille == taille_bloc_fonction);
// The port table must end exactly where TEMPS_CUMULE begins: 106 + 6 × 20 = 226.
static_assert(bloc_fonction::PORTS + bloc_fonction::nombre_ports * bloc_fonction::taille_port == bloc_fonction::TEMPS_CUMULE);

// The index is unchecked (0..15). The reference aliases the project block, so writes through it
// change the project directly.
inline bloc_fonction& bloc_fonction_bloc(uint8_t* bloc, int index) {
  return *reinterpret_cast<bloc_fonction*>(adresse_bloc_fonction(bloc, index));
}
