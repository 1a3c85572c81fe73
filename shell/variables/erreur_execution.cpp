#include "shell/variables/erreur_execution.h"

thread_local int32_t erreur_execution = 0;
