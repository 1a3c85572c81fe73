#pragma once
// Conversions between integer values and the float bits that real variables hold.
#include <cstdint>

#include "platform/bytes.h"

// The one real-to-integer conversion of the program: truncation toward zero to
// 64 bits, of which the low 32 are kept, as the 32-bit Windows run-time library
// converts. A NaN or a value beyond the 64-bit range gives 0 and raises the
// invalid-operation flag (which the interpreters report), never undefined behaviour.
int32_t reel_vers_entier(double v);

inline int32_t entier_vers_bits_reel(int32_t v) { return platform::float_bits(static_cast<float>(v)); }
