/*
 * Defines the error code each thread starts with, no error, and the display names of codes 0 to
 * 11.
 */
#include "shell/variables/erreur_execution.h"

constinit thread_local int32_t erreur_execution = 0;

const char* const noms_erreurs[nombre_noms_erreurs] = {
    "ERR_0",      "DOMAIN", "CALL",  "INDICE",   "ZERODIVIDE",         "TYPEVAR",
    "ERR_6",      "ERR_7",  "OVERFLOW", "UNKNOW INSTRUCTION", "Base Time ERROR", "BOX ERROR",
};
