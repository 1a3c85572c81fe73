#pragma once
// What a faceplate control writes when the operator uses it: values for the
// object's operands, each posted to the run as a write command (498).
#include <string_view>
#include <vector>

#include "synoptic/boites_dialogue/valeurs_userbox.h"

struct ecriture_userbox {
  int16_t operande;  // 0..4
  int32_t valeur;    // float bits for a real
  bool operator==(const ecriture_userbox&) const = default;
};

// A click on any control but a check box: the minimum to value operand 1, the
// maximum to value operand 2 (as stored: real bits for a real control).
// A check box: checked as any click, cleared the other way round.
std::vector<ecriture_userbox> ecritures_clic(const controle_prepare& c, bool case_cochee = true);

// A list's selection: its index to both value operands, as a real to a real operand.
std::vector<ecriture_userbox> ecritures_liste(const controle_prepare& c, const operandes_userbox& o, int indice);

// An edit's text on Enter (at most 15 characters read): to each real or
// integer value operand whose type reads it, when it lies within the limits.
std::vector<ecriture_userbox> ecritures_edition(const controle_prepare& c, const operandes_userbox& o,
                                                std::string_view texte);
