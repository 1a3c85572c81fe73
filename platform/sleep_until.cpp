/*
 * Turns a 32-bit wrapping millisecond deadline into an absolute CLOCK_MONOTONIC instant and sleeps
 * to it, with clock_nanosleep for a plain sleep or a condition-variable timed wait for one that
 * another thread can end early.
 */
#include "platform/sleep_until.h"

#include <errno.h>
#include <pthread.h>
#include <time.h>

namespace platform {

namespace {

uint64_t now_ms() {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

// The instant at which the millisecond reading becomes `deadline_ms`; false when
// that moment is past.
bool deadline_instant(uint32_t deadline_ms, struct timespec& t) {
  const uint64_t now = now_ms();
  // The wrapped difference read as signed gives the distance forward: a reading of 4294967290 and
  // a deadline of 4 give 10 ms ahead, and a deadline 2^31 ms or more ahead reads as past.
  const int32_t ahead = static_cast<int32_t>(deadline_ms - static_cast<uint32_t>(now));
  if (ahead <= 0) return false;
  const uint64_t target_ms = now + static_cast<uint64_t>(ahead);
  t.tv_sec = static_cast<time_t>(target_ms / 1000u);
  t.tv_nsec = static_cast<long>((target_ms % 1000u) * 1000000u);
  return true;
}

}  // namespace

void sleep_until_ms(uint32_t deadline_ms) {
  struct timespec t {};
  if (!deadline_instant(deadline_ms, t)) return;
  // An absolute deadline lets a sleep interrupted by a signal resume without drift.
  while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

void sleep_ms(uint32_t ms) { sleep_until_ms(static_cast<uint32_t>(now_ms() + ms)); }

// A condition variable on the monotonic clock, so the deadline is the same
// instant as clock_nanosleep's.
struct WakeableSleep::State {
  pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t condition;
};

WakeableSleep::WakeableSleep() : state_(std::make_unique<State>()) {
  pthread_condattr_t a;
  ::pthread_condattr_init(&a);
  ::pthread_condattr_setclock(&a, CLOCK_MONOTONIC);
  ::pthread_cond_init(&state_->condition, &a);
  ::pthread_condattr_destroy(&a);
}

WakeableSleep::~WakeableSleep() {
  ::pthread_cond_destroy(&state_->condition);
  ::pthread_mutex_destroy(&state_->mutex);
}

void WakeableSleep::sleep_until_ms(uint32_t deadline_ms, bool (*done)()) {
  struct timespec t {};
  if (!deadline_instant(deadline_ms, t)) return;
  ::pthread_mutex_lock(&state_->mutex);
  // The mutex is held between testing done() and waiting, and wake() takes it, so a wake cannot
  // fall between the test and the wait.
  while (!done()) {
    if (::pthread_cond_timedwait(&state_->condition, &state_->mutex, &t) == ETIMEDOUT) break;
  }
  ::pthread_mutex_unlock(&state_->mutex);
}

void WakeableSleep::wake() {
  ::pthread_mutex_lock(&state_->mutex);
  ::pthread_cond_broadcast(&state_->condition);
  ::pthread_mutex_unlock(&state_->mutex);
}

}  // namespace platform
