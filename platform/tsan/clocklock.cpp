// ThreadSanitizer builds only. The standard timed mutexes lock through
// pthread_mutex_clocklock, which this compiler's ThreadSanitizer does not see,
// so every section they guard would be reported as a race. Here the call goes
// through pthread_mutex_timedlock, which it sees, with the same deadline.
#include <pthread.h>
#include <time.h>

extern "C" int pthread_mutex_clocklock(pthread_mutex_t* mutex, clockid_t clock, const struct timespec* deadline) {
  timespec now{}, real{};
  clock_gettime(clock, &now);
  clock_gettime(CLOCK_REALTIME, &real);
  long long remaining = (deadline->tv_sec - now.tv_sec) * 1000000000LL + (deadline->tv_nsec - now.tv_nsec);
  if (remaining < 0) remaining = 0;
  long long end = real.tv_sec * 1000000000LL + real.tv_nsec + remaining;
  timespec limit{static_cast<time_t>(end / 1000000000LL), static_cast<long>(end % 1000000000LL)};
  return pthread_mutex_timedlock(mutex, &limit);
}
