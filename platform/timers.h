#pragma once
// Timers by id on a window, as SetTimer/KillTimer: a timer repeats until it is
// killed, and arming an id that is armed already restarts it with the new period.
// Core code arms the main window's timers through this interface from any thread.

namespace platform {

class TimerSet {
 public:
  virtual ~TimerSet() = default;
  virtual void arm(int id, int ms) = 0;
  virtual void kill(int id) = 0;
};

}  // namespace platform
