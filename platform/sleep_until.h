#pragma once
// Sleeping to an absolute point of the millisecond clock of monotonic_ms(), so a
// periodic loop keeps its period whatever its own work costs.
#include <cstdint>

namespace platform {

// Returns when monotonic_ms() has reached `deadline_ms` (32-bit, wrapping);
// at once when that moment is past. Never spins.
void sleep_until_ms(uint32_t deadline_ms);
void sleep_ms(uint32_t ms);

}  // namespace platform
