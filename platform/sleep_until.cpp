#include "platform/sleep_until.h"

#include <errno.h>
#include <time.h>

namespace platform {

void sleep_until_ms(uint32_t deadline_ms) {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const uint64_t now_ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  const int32_t ahead = static_cast<int32_t>(deadline_ms - static_cast<uint32_t>(now_ms));
  if (ahead <= 0) return;
  // The instant at which the millisecond reading becomes the deadline.
  const uint64_t target_ms = now_ms + static_cast<uint64_t>(ahead);
  struct timespec t {};
  t.tv_sec = static_cast<time_t>(target_ms / 1000u);
  t.tv_nsec = static_cast<long>((target_ms % 1000u) * 1000000u);
  while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

void sleep_ms(uint32_t ms) {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const uint64_t now_ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  sleep_until_ms(static_cast<uint32_t>(now_ms + ms));
}

}  // namespace platform
