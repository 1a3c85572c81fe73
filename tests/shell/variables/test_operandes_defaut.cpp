/*
 * Tests the defaults written by operandes_defaut_objet for object operands, by init_ligne for
 * program lines and by init_bloc_fonction for function blocks. Each record is first filled with a
 * byte pattern (0xAB, 0x5C or 0x77), so any byte an initialiser leaves alone still shows the
 * pattern. Expected operands are compared field by field: mask, kind, modifier and value. m()
 * builds the usual empty operand from a mask and a modifier.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/ligne_programme.h"
#include "shell/variables/operandes_defaut.h"
#include "enregistrements/objet_graphique.h"

namespace {

struct attendu {
  uint8_t masque, type, modificateur;
  int32_t valeur;
};
constexpr uint8_t V = K_VIDE;

attendu m(uint8_t masque, uint8_t modificateur = 0) { return {masque, V, modificateur, 0}; }

// Checks all four fields. nom names the type and slot in failure messages.
void verifie(const operande& o, const attendu& a, const std::string& nom) {
  EXPECT_EQ(o.masque(), a.masque) << nom;
  EXPECT_EQ(o.type(), a.type) << nom;
  EXPECT_EQ(o.modificateur(), a.modificateur) << nom;
  EXPECT_EQ(o.valeur(), a.valeur) << nom;
}

TEST(OperandesDefaut, ObjectTypes) {
  // Object types that share the same five defaults are grouped in one row. Slots are mostly empty
  // with masks 1, 2, 3, 4, 6 or 15, some with modifier 128. A few hold preset constants, such as
  // 410's fifth slot 1, 1205's ±10 and 1511's hexadecimal -1.
  struct { std::vector<int> types; attendu ops[5]; } cas[] = {
      {{50}, {m(1), m(2), m(2), m(1), m(1)}},
      {{100, 103, 1502, 1, 999, 1601}, {m(1), m(1), m(1), m(1), m(1)}},
      {{104, 105, 800, 801, 1000, 1200, 1203, 1300, 1304, 1306, 1500}, {m(2), m(2), m(2), m(2), m(2)}},
      {{200, 204, 300, 303, 400, 406, 500, 502, 700, 702, 703, 1100, 1103}, {m(1), m(1), m(2), m(2), m(3)}},
      {{410}, {m(1), m(1), m(2), m(2), {3, K_CONST_DEC, 0, 1}}},
      {{304, 1204}, {m(4), m(2), m(2), m(2), m(2)}},
      {{407, 409, 411, 600, 605, 701, 705, 1400, 1405, 1600}, {m(15), m(15), m(15), m(15), m(15)}},
      {{606}, {m(15), m(2), m(2), {2, K_CONST_DEC, 0, 10001000}, {15, V, 0, 10001000}}},
      {{704}, {m(1), m(2), m(2), m(2), m(3)}},
      {{706, 707}, {m(2), m(3), m(2), m(2), m(3)}},
      {{900, 906}, {m(2), m(2), m(15), m(15), m(15)}},
      {{1205}, {{2, K_CONST_DEC, 0, 10}, {2, K_CONST_DEC, 0, 10}, {2, K_CONST_DEC, 0, -10}, {2, K_CONST_DEC, 0, -10},
                {6, K_CONST_DEC, 0, 0}}},
      {{1305}, {m(15), m(2), m(2), m(2), m(2)}},
      {{1350, 1510}, {m(2), m(2, 128), m(2, 128), m(2, 128), m(2, 128)}},
      {{1351, 1353}, {m(2), m(2), m(2), m(2), m(2, 128)}},
      {{1501}, {m(1), m(2), m(2), m(2), m(2)}},
      {{1503}, {m(15), m(15), m(2), m(2), m(15)}},
      {{1504, 1505}, {m(3), m(6, 128), m(6), m(6), m(6)}},
      {{1506, 1508, 1509}, {m(3), m(15, 128), m(2), m(2), m(2)}},
      {{1507}, {m(1), m(1), m(4), m(3, 128), m(2)}},
      {{1511}, {{2, K_CONST_DEC, 0, 100}, {2, K_CONST_DEC, 0, 0}, {2, K_CONST_HEX, 0, -1}, m(2), m(2)}},
      {{1512}, {m(3), m(15, 128), m(2), m(2), {2, K_CONST_DEC, 0, 10001000}}},
  };
  for (auto& c : cas) {
    for (int type : c.types) {
      objet_graphique o;
      // The pattern lets the check on xa() reading 0xABABABAB show that the corners were not
      // written.
      std::memset(o.octets, 0xAB, sizeof o.octets);
      o.type_objet(static_cast<int16_t>(type));
      // options is cleared before the call. Afterwards, only type 1511 reads 1.
      o.options(0);
      operandes_defaut_objet(o);
      for (int k = 0; k < 5; ++k) verifie(o.variable(k), c.ops[k], "type " + std::to_string(type) + " operand " + std::to_string(k));
      EXPECT_EQ(o.options(), type == 1511 ? 1 : 0) << type;
      EXPECT_EQ(o.xa(), static_cast<int32_t>(0xABABABAB)) << "nothing else changes";
    }
  }
}

TEST(OperandesDefaut, ProgramLines) {
  // Line codes 10 and 20 share defaults. For each code the case lists the ten operands, and
  // operand 9 of codes 10 and 20 carries kind 255 and modifier 128.
  struct { uint8_t code; attendu ops[10]; } cas[] = {
      {10, {m(1), m(1), m(1), m(1), m(2), m(2), m(2), m(1, 128), m(1, 128), {2, 255, 128, 0}}},
      {20, {m(1), m(1), m(1), m(1), m(2), m(2), m(2), m(1, 128), m(1, 128), {2, 255, 128, 0}}},
      {30, {{1, K_CONST_DEC, 0, 1}, {1, K_CONST_DEC, 0, 1}, {1, K_CONST_DEC, 0, 1}, m(1), m(1), m(1), m(1), m(1), m(1),
            m(17, 128)}},
      {40, {m(1), m(1), m(15), m(15), m(2), m(2), m(2), m(16), m(1, 128), m(31, 128)}},
  };
  for (auto& c : cas) {
    ligne_programme l;
    std::memset(l.octets, 0x5C, sizeof l.octets);
    // The code and the comment are stored and the label is cleared. The work word keeps the 0x5C
    // pattern, so it is not written.
    init_ligne(l, c.code, "Counter A");
    EXPECT_EQ(l.code(), c.code);
    EXPECT_EQ(l.commentaire(), "Counter A");
    EXPECT_EQ(l.label(), "");
    for (int k = 0; k < 10; ++k) verifie(l.operande_ligne(k), c.ops[k], "code " + std::to_string(c.code) + " operand " + std::to_string(k));
    EXPECT_EQ(l.mot_travail(), 0x5C5C);
  }
  ligne_programme l;
  std::memset(l.octets, 0x5C, sizeof l.octets);
  // Code 50 clears only operand 9, to mask 0. The other nine operands keep the pattern, as operand
  // 0's mask 0x5C shows.
  init_ligne(l, 50, "Note");
  verifie(l.operande_ligne(9), m(0), "commentary operand 9");
  EXPECT_EQ(l.operande_ligne(0).masque(), 0x5C) << "the others keep their content";
}

TEST(OperandesDefaut, FunctionBlocks) {
  // Each row gives a block type, the modifier of operand 4, the mask of operands 6 and 7, and the
  // value of port 0 entry 1.
  struct { int16_t type; uint8_t masque_4_mod, masque_commandes; float port_0_1; } cas[] = {
      {100, 0, 1, 0.0f}, {204, 128, 1, 0.0f}, {305, 128, 1, 0.0f}, {309, 128, 1, 0.0f},
      {103, 0, 15, 0.0f}, {602, 0, 15, 0.0f}, {106, 0, 1, -1.0f}, {304, 0, 1, -1.0f},
  };
  for (auto& c : cas) {
    bloc_fonction b;
    std::memset(b.octets, 0x77, sizeof b.octets);
    b.type(c.type);
    // The page 33 is returned, and the page and the cell are stored.
    EXPECT_EQ(init_bloc_fonction(b, 33, 9), 33);
    EXPECT_EQ(b.page(), 33);
    EXPECT_EQ(b.cellule(), 9);
    std::string nom = "block " + std::to_string(c.type);
    // Operands 0..5 and 8 are empty with mask 15. Of these, only operand 4 may carry modifier 128.
    for (int k = 0; k <= 5; ++k) verifie(b.operande_bloc(k), m(15, k == 4 ? c.masque_4_mod : 0), nom);
    verifie(b.operande_bloc(6), m(c.masque_commandes), nom);
    verifie(b.operande_bloc(7), m(c.masque_commandes), nom);
    verifie(b.operande_bloc(8), m(15), nom);
    // Each of the six ports is unlinked (-1) and its five entries are zeroed, except port 0 entry
    // 1, which is -1.0 for types 106 and 304. The linked-port selectors keep the 0x77 pattern.
    for (int p = 0; p < 6; ++p) {
      EXPECT_EQ(b.lien(p), -1);
      EXPECT_EQ(b.port_lie(p), 0x77) << "selectors keep their content";
      for (int e = 0; e < 5; ++e) EXPECT_EQ(b.port(p, e), p == 0 && e == 1 ? c.port_0_1 : 0.0f) << nom;
    }
    // The accumulated time, the two state values and the type survive initialisation as checked.
    EXPECT_EQ(b.temps_cumule(), 0.0f);
    EXPECT_EQ(b.etat_2(), 0.0f);
    EXPECT_EQ(b.etat_3(), 0.0f);
    EXPECT_EQ(b.type(), c.type);
  }
}

}  // namespace
