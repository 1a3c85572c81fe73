#pragma once
// One GRAFCET cell, 12 bytes; 8 pages of 26 columns x 20 rows in the project block.
#include <cstdint>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/operande.h"

// Cell kinds (`nature`); bit 0x01 is added when an AND or OR function puts
// link codes on one of the cell's edges.
enum : uint8_t {
  CASE_VIDE = 0x00, CASE_LIEE = 0x01, CASE_INITIALE = 0x02, CASE_ETAPE = 0x04, CASE_ETAPE_INITIALE = 0x06,
  CASE_TRANSITION = 0x08, CASE_DESTINATION = 0x10, CASE_ORIGINE = 0x20, CASE_CONTINUATION = 0x40
};
// Link codes of the four half edges.
enum : uint8_t { LIEN_AUCUN = 0, LIEN_OU = 1, LIEN_ET = 2 };

struct case_grafcet {
  static constexpr size_t taille = 12;
  enum champ : size_t { NATURE = 0, LIEN_HAUT_G = 1, LIEN_HAUT_D = 2, LIEN_BAS_G = 3, LIEN_BAS_D = 4, VARIABLE = 5 };

  uint8_t octets[taille];

  uint8_t nature() const { return octets[NATURE]; }
  void nature(uint8_t v) { octets[NATURE] = v; }
  uint8_t lien_haut_g() const { return octets[LIEN_HAUT_G]; }
  void lien_haut_g(uint8_t v) { octets[LIEN_HAUT_G] = v; }
  uint8_t lien_haut_d() const { return octets[LIEN_HAUT_D]; }
  void lien_haut_d(uint8_t v) { octets[LIEN_HAUT_D] = v; }
  uint8_t lien_bas_g() const { return octets[LIEN_BAS_G]; }
  void lien_bas_g(uint8_t v) { octets[LIEN_BAS_G] = v; }
  uint8_t lien_bas_d() const { return octets[LIEN_BAS_D]; }
  void lien_bas_d(uint8_t v) { octets[LIEN_BAS_D] = v; }
  operande& variable() { return *reinterpret_cast<operande*>(octets + VARIABLE); }
  const operande& variable() const { return *reinterpret_cast<const operande*>(octets + VARIABLE); }
};
static_assert(sizeof(case_grafcet) == case_grafcet::taille);
static_assert(alignof(case_grafcet) == 1);
static_assert(case_grafcet::taille == taille_case_grafcet);

// Cell (column 0..25, row 0..19) of GRAFCET page 0..7.
inline case_grafcet& case_bloc(uint8_t* bloc, int page, int colonne, int rangee) {
  return *reinterpret_cast<case_grafcet*>(adresse_case(bloc, page, colonne, rangee));
}
