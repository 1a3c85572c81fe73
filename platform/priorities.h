#pragma once
// Process and thread priorities, best effort. Levels follow the Windows names the
// application settings use; what the system granted is reported back so that the
// journal says what was really obtained.
#include <string>

namespace platform {

enum class ThreadLevel : int { lowest = -2, below_normal = -1, normal = 0, above_normal = 1, highest = 2, time_critical = 15 };
enum class ProcessClass : int { normal = 0x20, above_normal = 0x8000, high = 0x80, realtime = 0x100 };

// The calling thread's system identity, so that another thread can set its level.
using ThreadId = int;
ThreadId current_thread_id();


// Both return the level or class obtained. Time-critical asks for SCHED_FIFO; the others are nice values. A refusal keeps
// the thread as it was.
int set_thread_level(ThreadId thread, ThreadLevel level);
// The process class is kept as a nice floor for threads that are not set on their own.
int set_process_class(ProcessClass process_class);

// Asks the smallest timer slack the system gives the calling thread, so that its
// sleeps end at their deadline instead of being gathered with later wake-ups
// (no busy wait, no privilege). Returns the slack obtained in nanoseconds, or -1
// where the system has none to set.
long set_min_timer_slack();
// The calling thread's timer slack in nanoseconds; -1 where the system has none.
long timer_slack();

}  // namespace platform
