/*
 * Picks, from a synoptic object's type number, the mask, kind, modifier and value of each of its
 * five operands and writes them into the object. defauts_du_type tests the type numbers and ranges
 * in turn and returns the first that matches; a type it does not list gets five boolean slots.
 * Each slot is either an empty operand under a mask or a decimal or hexadecimal constant. A 3D
 * object is also given the animated option.
 */
#include <array>

#include "shell/variables/lecture_operande.h"
#include "shell/variables/operandes_defaut.h"
#include "enregistrements/objet_graphique.h"

namespace {

// One operand slot: the kind defaults to empty, and the modifier and value default to 0.
struct defaut {
  uint8_t masque, type = K_VIDE, modificateur = 0;
  int32_t valeur = 0;
};
using defauts = std::array<defaut, 5>;

constexpr uint8_t cache = M_INHIBE;  // a slot its editor treats apart

// m gives an empty slot with a mask and an optional modifier, and dec gives a decimal constant
// under a mask.
defaut m(uint8_t masque, uint8_t modificateur = 0) { return {masque, K_VIDE, modificateur, 0}; }
defaut dec(uint8_t masque, int32_t valeur) { return {masque, K_CONST_DEC, 0, valeur}; }

defauts masques(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e) { return {m(a), m(b), m(c), m(d), m(e)}; }

struct plage {
  int premier, dernier;
};

// The ranges are inclusive, so {1200, 1203} matches four types.
bool dans(int type, std::initializer_list<plage> plages) {
  for (plage p : plages)
    if (type >= p.premier && type <= p.dernier) return true;
  return false;
}

// Masks combine bit 1 boolean, 2 integer, 4 real and 8 step, so 15 accepts any of them. Type 50,
// for example, gets boolean, integer, integer, boolean and boolean slots.
defauts defauts_du_type(int t) {
  if (t == 50) return masques(1, 2, 2, 1, 1);
  if (dans(t, {{104, 105}, {800, 801}, {1000, 1000}, {1200, 1203}, {1300, 1304}, {1306, 1306}, {1500, 1500}}))
    return masques(2, 2, 2, 2, 2);
  // A push button holds its variable while the mouse button is down ("Cmd Mode" 1).
  if (t == 410) return {m(1), m(1), m(2), m(2), dec(3, 1)};
  if (dans(t, {{200, 204}, {300, 303}, {400, 406}, {500, 502}, {700, 700}, {702, 703}, {1100, 1103}}))
    return masques(1, 1, 2, 2, 3);
  if (dans(t, {{304, 304}, {1204, 1204}})) return masques(4, 2, 2, 2, 2);
  if (dans(t, {{407, 409}, {411, 411}, {600, 605}, {701, 701}, {705, 705}, {1400, 1405}, {1600, 1600}}))
    return masques(15, 15, 15, 15, 15);
  // In type 606 the fourth slot is the decimal constant 10001000, and the fifth is an empty slot
  // that still holds 10001000.
  if (t == 606) return {m(15), m(2), m(2), dec(2, 10001000), defaut{15, K_VIDE, 0, 10001000}};
  if (t == 704) return masques(1, 2, 2, 2, 3);
  if (t == 706 || t == 707) return masques(2, 3, 2, 2, 3);
  if (dans(t, {{900, 906}})) return masques(2, 2, 15, 15, 15);
  if (t == 1205) return {dec(2, 10), dec(2, 10), dec(2, -10), dec(2, -10), dec(6, 0)};
  if (t == 1305) return masques(15, 2, 2, 2, 2);
  if (t == 1350 || t == 1510) return {m(2), m(2, cache), m(2, cache), m(2, cache), m(2, cache)};
  if (dans(t, {{1351, 1353}})) return {m(2), m(2), m(2), m(2), m(2, cache)};
  if (t == 1501) return masques(1, 2, 2, 2, 2);
  if (t == 1503) return masques(15, 15, 2, 2, 15);
  if (t == 1504 || t == 1505) return {m(3), m(6, cache), m(6), m(6), m(6)};
  if (t == 1506 || t == 1508 || t == 1509) return {m(3), m(15, cache), m(2), m(2), m(2)};
  if (t == 1507) return {m(1), m(1), m(4), m(3, cache), m(2)};
  // A 3D object starts with the decimal constants 100 and 0, a hexadecimal constant -1 with every
  // bit set, and then two empty integer slots.
  if (t == objet_graphique::type_obj3d)
    return {dec(2, 100), dec(2, 0), defaut{2, K_CONST_HEX, 0, -1}, m(2), m(2)};
  if (t == 1512) return {m(3), m(15, cache), m(2), m(2), dec(2, 10001000)};
  return masques(1, 1, 1, 1, 1);
}

}  // namespace

void operandes_defaut_objet(objet_graphique& objet) {
  const defauts d = defauts_du_type(objet.type_objet());
  // Indexes the five-slot array, so objet_graphique::nombre_variables must not exceed 5.
  for (int k = 0; k < objet_graphique::nombre_variables; ++k)
    init_operande(objet.variable(k), d[k].masque, d[k].type, d[k].modificateur, d[k].valeur);
  if (objet.type_objet() == objet_graphique::type_obj3d) objet.options(objet_graphique::anime);
}
