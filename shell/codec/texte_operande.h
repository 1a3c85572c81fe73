#pragma once
// The whole conversion between the text typed into an operand field and the operand.
#include <string>

#include "enregistrements/operande.h"

// Under the operand's mask and modifier family: >= 0 on success (1 for an empty
// text, which makes the operand unused), < 0 after a red journal line. The
// operand changes only on success. May rewrite the text ("3" -> "3.0", calls, keywords).
int texte_operande(std::string& texte, operande& op);

// The printed form; empty for an unused operand and for any kind the codec never
// produces (a damaged file or clipboard must not read past a table).
std::string operande_texte(const operande& op);
