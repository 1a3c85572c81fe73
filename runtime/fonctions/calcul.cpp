#include "runtime/fonctions/calcul.h"

#include <cfenv>
#include <cmath>

