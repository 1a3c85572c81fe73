#pragma once
// Whether the calling thread has raised a floating-point fault (invalid
// operation, zero divide or overflow) since its flags were last cleared, read
// without a library call: the interpreters ask after each line of a program.
#include <cfenv>
#include <cstdint>

namespace platform {

inline bool float_fault_raised() {
  constexpr int faults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
#if defined(__x86_64__) && defined(__SSE__)
  // Both units keep these flags in the same bit positions as the FE_ values.
  static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08);
  uint32_t sse = 0;
  uint16_t x87 = 0;
  // "memory": the results of the work before are stored before the flags are read.
  __asm__ volatile("stmxcsr %0" : "=m"(sse) : : "memory");
  __asm__ volatile("fnstsw %0" : "=a"(x87) : : "memory");
  return ((sse | x87) & faults) != 0;
#else
  return std::fetestexcept(faults) != 0;
#endif
}

}  // namespace platform
