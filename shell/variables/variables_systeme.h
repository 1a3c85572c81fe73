#pragma once
// The system variables every project has, and the reset of one variable.
#include <cstdint>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"

// Bits 0..4 and integers 0..20 are the system's.
constexpr int bits_systeme = 5;
constexpr int entiers_systeme = 21;
constexpr int premier_entier_couleur = 5;
constexpr int entier_coeff_temps = 3;

// Variable (kind, index) of a project block.
inline fiche_variable& variable_bloc(uint8_t* bloc, int type, int index) {
  return *reinterpret_cast<fiche_variable*>(adresse_variable(bloc, type, index));
}

// Writes the system symbols and the colour table (integers 5..20 hold their
// palette index as initial and current value).
void noms_systeme(uint8_t* bloc);
// Symbol empty, values 0, not forced; format decimal for integers, real for reals,
// binary otherwise.
void init_variable(uint8_t* bloc, int type, int index);
// The same on the open project.
void init_variable(int type, int index);

