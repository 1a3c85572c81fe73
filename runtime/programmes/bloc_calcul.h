#pragma once
// The working state of one calculation block (code 40).
#include <cstdint>

#include "enregistrements/ligne_programme.h"
#include "enregistrements/operande.h"

enum emplacement_calcul { C_VALIDATION, C_RESET, C_OPERANDE_1, C_OPERANDE_2, C_INDICE_1, C_INDICE_2, C_INDICE_R,
                          C_OPERATEUR, C_ERREUR, C_RESULTAT };

struct bloc_calcul {
  const ligne_programme& ligne;
  // Working copies of OPERAND 1, OPERAND 2 and RESULT, their indices advanced
  // by INDEX 1, INDEX 2 and INDEX R, and the values read through them.
  operande a, b, r;
  int32_t va, vb, vr;
  int32_t type;  // data type of the operation
};

// The inline operations (table, bit and WriteIni codes); false for a code
// that has none.
bool operation_en_ligne(bloc_calcul& c, int code);
// The three searches take INDEX 1 as a length and write the position into
// INDEX R, so neither is an offset for them.
inline bool operation_recherche(int code) { return code == 91 || code == 92 || code == 94; }
