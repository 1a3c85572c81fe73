#include "shell/variables/conversion_reel.h"

#include <cfenv>

int32_t reel_vers_entier(double v) {
  // 2^63: the first value out of the 64-bit range.
  constexpr double limite = 9223372036854775808.0;
  if (!(v > -limite && v < limite)) {
    std::feraiseexcept(FE_INVALID);
    return 0;
  }
  return static_cast<int32_t>(static_cast<uint64_t>(static_cast<int64_t>(v)));
}
