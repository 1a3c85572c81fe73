#pragma once
// Local time with milliseconds, laid out as the 16-byte system-time record
// that projects and day files use, and a millisecond monotonic counter.
#include <cstdint>

namespace platform {

struct SystemTime {
  uint16_t year = 0;
  uint16_t month = 0;        // 1..12
  uint16_t day_of_week = 0;  // 0 Sunday
  uint16_t day = 0;          // 1..31
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;
};
static_assert(sizeof(SystemTime) == 16);

SystemTime local_time_now();
// Milliseconds since an arbitrary start; wraps like a 32-bit tick count.
uint32_t monotonic_ms();

}  // namespace platform
