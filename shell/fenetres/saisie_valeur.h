#pragma once
// The value a click-edit on an integer or real variable writes while running,
// typed by the operator in the entry dialog over the main window.
#include <cstdint>

struct operande;

// GUI thread: `valeur` comes in with the variable's current value and goes out
// with the one typed; false when cancelled or when the text does not read as a
// value of the variable's type. While another modal dialog is open, that one is
// brought to the front and the value is kept.
bool saisie_valeur_clic(const operande& variable, int32_t& valeur);

// The run's value request answered by this dialog.
void installe_saisie_valeur();
