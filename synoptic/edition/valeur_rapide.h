#pragma once
// Modify Value: the initial value of the variable an object shows, typed in place.
#include <optional>
#include <string>

struct operande;

struct invite_valeur {
  std::string titre;    // the variable's text
  std::string propose;  // its initial value: real form for reals, decimal otherwise
};

// Only a variable (kinds 0..6) has an initial value to change.
std::optional<invite_valeur> invite_valeur_de(const operande& variable);

// The text upper-cased and read for the variable's data type becomes its initial
// value; false (nothing changed) when it does not read.
bool applique_valeur(const operande& variable, std::string texte);
