/*
 * Fills SystemTime from the realtime clock in local time, converting struct tm's years since 1900
 * and zero-based months, and gives a monotonic millisecond count.
 */
#include "platform/clock.h"

#include <time.h>

namespace platform {

SystemTime local_time_now() {
  struct timespec ts {};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  struct tm t {};
  ::localtime_r(&ts.tv_sec, &t);
  SystemTime s;
  s.year = static_cast<uint16_t>(t.tm_year + 1900);
  s.month = static_cast<uint16_t>(t.tm_mon + 1);
  s.day_of_week = static_cast<uint16_t>(t.tm_wday);
  s.day = static_cast<uint16_t>(t.tm_mday);
  s.hour = static_cast<uint16_t>(t.tm_hour);
  s.minute = static_cast<uint16_t>(t.tm_min);
  s.second = static_cast<uint16_t>(t.tm_sec);
  s.milliseconds = static_cast<uint16_t>(ts.tv_nsec / 1000000);
  return s;
}

uint32_t monotonic_ms() {
  struct timespec ts {};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  // The 64-bit sum is cut to 32 bits, so the count wraps about every 49.7 days.
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

}  // namespace platform
