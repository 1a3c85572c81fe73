#pragma once
// Sleeping to an absolute point of the millisecond clock of monotonic_ms(), so a
// periodic loop keeps its period whatever its own work costs.
#include <cstdint>
#include <memory>

namespace platform {

// Returns when monotonic_ms() has reached `deadline_ms` (32-bit, wrapping);
// at once when that moment is past. Never spins.
void sleep_until_ms(uint32_t deadline_ms);
void sleep_ms(uint32_t ms);

// The same sleep, which another thread can end early: the sleeper says what ends
// it, the other thread makes that true and then calls wake(). A wake that comes
// before the sleep starts is not lost, since the condition is tested first.
class WakeableSleep {
 public:
  WakeableSleep();
  ~WakeableSleep();
  WakeableSleep(const WakeableSleep&) = delete;
  WakeableSleep& operator=(const WakeableSleep&) = delete;

  // Returns at `deadline_ms`, or as soon as `done()` holds (tested at the start
  // and at each wake).
  void sleep_until_ms(uint32_t deadline_ms, bool (*done)());
  void wake();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
