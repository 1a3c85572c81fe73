#pragma once
// One operator command waiting for the run thread, 19 bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/bytes.h"
#include "enregistrements/operande.h"

struct commande {
  static constexpr size_t taille = 19;
  enum champ : size_t { TEMPS = 0, CODE = 4, VARIABLE = 6, TOUCHES = 13, VALEUR = 15 };

  uint8_t octets[taille] = {};

  int32_t temps() const { return platform::get_i32(octets + TEMPS); }
  void temps(int32_t v) { platform::put_i32(octets + TEMPS, v); }
  int16_t code() const { return platform::get_i16(octets + CODE); }
  void code(int16_t v) { platform::put_i16(octets + CODE, v); }
  operande variable() const {
    operande op;
    std::memcpy(op.octets, octets + VARIABLE, operande::taille);
    return op;
  }
  void variable(const operande& op) { std::memcpy(octets + VARIABLE, op.octets, operande::taille); }
  int16_t touches() const { return platform::get_i16(octets + TOUCHES); }
  void touches(int16_t v) { platform::put_i16(octets + TOUCHES, v); }
  int32_t valeur() const { return platform::get_i32(octets + VALEUR); }
  void valeur(int32_t v) { platform::put_i32(octets + VALEUR, v); }
};
static_assert(sizeof(commande) == commande::taille);

// Modifier keys of a command.
enum touches_modif : int16_t { TOUCHE_AUCUNE = 1, TOUCHE_CTRL = 2, TOUCHE_SHIFT = 3, TOUCHE_ALT = 4 };

// Command codes.
enum code_commande : int16_t {
  CMD_PAGE_PRECEDENTE = 33, CMD_PAGE_SUIVANTE = 34, CMD_F1 = 112, CMD_F5 = 116, CMD_F9 = 120, CMD_F12 = 123,
  CMD_ECRIT_FORCE = 491, CMD_FORCE = 495, CMD_DEFORCE = 496, CMD_CLIC_LIBRE = 497, CMD_ECRIT = 498,
  CMD_CLIC = 499, CMD_INIT_TEMPS = 530, CMD_INIT_APPLI = 531, CMD_INIT_GRAFCET = 532, CMD_RAZ_FORCAGE = 535
};

// How a queued command stands to an object held by the mouse: the press that
// holds it, the release that lets it go. The ring keeps a release for the next
// cycle when its press ran in the same drain, so that the programs see a click
// shorter than a cycle.
enum class tenue_commande : uint8_t { aucune, appui, relache };
