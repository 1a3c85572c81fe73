// ThreadSanitizer builds only. The standard timed mutexes lock through
// pthread_mutex_clocklock, which this compiler's ThreadSanitizer does not see,
// so every section they guard would be reported as a race. Here the call goes
// through pthread_mutex_timedlock, which it sees, with the same deadline.
#include <pthread.h>
#include <time.h>

extern "C" int pthread_mutex_clocklock(pthread_mutex_t* mutex, clockid_t horloge, const struct timespec* echeance) {
  timespec maintenant{}, reel{};
  clock_gettime(horloge, &maintenant);
  clock_gettime(CLOCK_REALTIME, &reel);
  long long reste = (echeance->tv_sec - maintenant.tv_sec) * 1000000000LL + (echeance->tv_nsec - maintenant.tv_nsec);
  if (reste < 0) reste = 0;
  long long fin = reel.tv_sec * 1000000000LL + reel.tv_nsec + reste;
  timespec limite{static_cast<time_t>(fin / 1000000000LL), static_cast<long>(fin % 1000000000LL)};
  return pthread_mutex_timedlock(mutex, &limite);
}
