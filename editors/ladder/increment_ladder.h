#pragma once
// What Paste with Increment and Paste with Next change in the copied lines
// before they are pasted.
#include <span>
#include <string>

#include "enregistrements/ligne_programme.h"

// The text with its final number plus one ("PUMP09" -> "PUMP10"), or the text
// unchanged when it has no final number or the result would not fit in
// `longueur_max` characters.
std::string texte_incremente(const std::string& texte, size_t longueur_max);

// Paste with Increment: each commentary ending with a number gets the next one;
// each variable operand whose symbol ends with a number moves to the variable of
// its kind named with the next number, when there is one (a journal line gives
// every symbol looked up). True when anything changed.
bool incremente_lignes(std::span<ligne_programme> lignes);

// Paste with Next: each variable operand above the system variables moves to the
// next variable of its kind, when both bear a symbol of two characters or more.
// True when anything moved.
bool suivant_lignes(std::span<ligne_programme> lignes);
