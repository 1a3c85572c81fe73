#pragma once
// One line of each instruction of an instruction list.
#include "enregistrements/ligne_programme.h"

void execute_compteur(ligne_programme& ligne);
void execute_tempo(ligne_programme& ligne);
void execute_equation(ligne_programme& ligne);
void execute_calcul(ligne_programme& ligne);

// An input is true when the lowest byte of its value is not 0.
inline bool vrai(int32_t valeur) { return (valeur & 0xFF) != 0; }
inline bool type_variable(int type) { return type >= 0 && type <= 6; }
