/*
 * Maps the Windows-style ThreadLevel and ProcessClass values onto Linux scheduling: nice values
 * through setpriority, and SCHED_FIFO for a time-critical thread. Each setter ignores the result
 * of its system call and reads back the nice value now in force, then turns it into the nearest
 * level, so the caller learns what was granted. Timer slack is set and read for the calling thread
 * with prctl.
 */
#include "platform/priorities.h"

#include <pthread.h>
#include <sched.h>
#include <errno.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

int nice_of(ThreadLevel level) {
  switch (level) {
    // Lower nice means higher priority; negative values usually need privilege, and a refused
    // setpriority leaves the old value.
    case ThreadLevel::lowest: return 10;
    case ThreadLevel::below_normal: return 5;
    case ThreadLevel::normal: return 0;
    case ThreadLevel::above_normal: return -5;
    case ThreadLevel::highest: return -10;
    case ThreadLevel::time_critical: return -15;
  }
  // Reached only for a value outside the named levels.
  return 0;
}

// Sorts any nice value into a level, e.g. 3 is normal, 7 below_normal, -12 highest; a nice value
// alone never yields time_critical.
ThreadLevel level_of_nice(int nice) {
  if (nice >= 10) return ThreadLevel::lowest;
  if (nice >= 5) return ThreadLevel::below_normal;
  if (nice > -5) return ThreadLevel::normal;
  if (nice > -10) return ThreadLevel::above_normal;
  return ThreadLevel::highest;
}

int current_nice(ThreadId thread) {
  // getpriority can return -1 as a real value, so errno is cleared before the call.
  errno = 0;
  // On Linux, PRIO_PROCESS with a thread id addresses only that thread, which is what makes nice
  // values per thread.
  return ::getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
}

}  // namespace

// The kernel thread id, which setpriority and sched_setscheduler accept from any thread.
ThreadId current_thread_id() { return static_cast<ThreadId>(::syscall(SYS_gettid)); }

int set_thread_level(ThreadId thread, ThreadLevel level) {
  if (level == ThreadLevel::time_critical) {
    struct sched_param p {};
    p.sched_priority = sched_get_priority_min(SCHED_FIFO) + 1;
    // On success time_critical is reported at once; on refusal control falls through and asks for
    // nice -15.
    if (::sched_setscheduler(static_cast<pid_t>(thread), SCHED_FIFO, &p) == 0)
      return static_cast<int>(ThreadLevel::time_critical);
  } else {
    // Leaving a real-time class first, where an earlier setting gave one.
    struct sched_param p {};
    // A thread still under SCHED_FIFO would ignore its nice value, so it returns to SCHED_OTHER
    // first.
    if (::sched_getscheduler(static_cast<pid_t>(thread)) == SCHED_FIFO)
      ::sched_setscheduler(static_cast<pid_t>(thread), SCHED_OTHER, &p);
  }
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), nice_of(level));
  // E.g. highest asked without privilege from nice 0 keeps 0 and reports normal.
  return static_cast<int>(level_of_nice(current_nice(thread)));
}

int set_process_class(ProcessClass process_class) {
  // Linux has no process class: the main thread carries it as its nice value.
  int nice = 0;
  switch (process_class) {
    case ProcessClass::normal: nice = 0; break;
    case ProcessClass::above_normal: nice = -5; break;
    case ProcessClass::high: nice = -10; break;
    case ProcessClass::realtime: nice = -15; break;
  }
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::getpid()), nice);
  // Read back: a process that may not lower its nice value keeps it and reports the class that
  // value gives.
  const int obtained = current_nice(static_cast<ThreadId>(::getpid()));
  if (obtained <= -15) return static_cast<int>(ProcessClass::realtime);
  if (obtained <= -10) return static_cast<int>(ProcessClass::high);
  if (obtained <= -5) return static_cast<int>(ProcessClass::above_normal);
  return static_cast<int>(ProcessClass::normal);
}

long set_min_timer_slack() {
  // 0 would mean "back to the default": 1 ns is the smallest slack there is.
  ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  return timer_slack();
}

long timer_slack() {
  const int slack = ::prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);
  // A negative result means prctl failed.
  return slack < 0 ? -1 : static_cast<long>(slack);
}

}  // namespace platform
