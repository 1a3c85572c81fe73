/*
 * Defines the shared count of forced variables, starting at zero.
 */
#include "shell/variables/forcages.h"

std::atomic<int32_t> nombre_forcages{0};
