#include "runtime/fonctions/calcul.h"

#include <cfenv>
#include <cmath>

int32_t tronque(double x) {
  // 2^63: the first value out of the 64-bit range.
  constexpr double limite = 9223372036854775808.0;
  if (!(x > -limite && x < limite)) {
    std::feraiseexcept(FE_INVALID);
    return 0;
  }
  return static_cast<int32_t>(static_cast<uint64_t>(static_cast<int64_t>(x)));
}
