#pragma once
// A mutex known by name to every process of the user: timed lock, recursive per
// thread, and free again when the process holding it dies.
#include <chrono>
#include <memory>
#include <string>

namespace platform {

class NamedMutex {
 public:
  // Creates the mutex or opens the existing one; null when the system refuses.
  static std::unique_ptr<NamedMutex> open(const std::string& name);
  ~NamedMutex();
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  // False when the mutex could not be taken within the delay.
  bool lock_for(std::chrono::milliseconds delay);
  void unlock();
  // Its lock file goes (its last user leaves; nothing stays in the lock folder).
  // A process that opens or holds the name meanwhile goes on safely: the next
  // lock makes the file again.
  void remove_name();

 private:
  struct State;
  explicit NamedMutex(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Holds a NamedMutex for a scope when it was obtained.
class NamedMutexLock {
 public:
  NamedMutexLock(NamedMutex* mutex, std::chrono::milliseconds delay)
      : mutex_(mutex && mutex->lock_for(delay) ? mutex : nullptr) {}
  ~NamedMutexLock() { if (mutex_) mutex_->unlock(); }
  NamedMutexLock(const NamedMutexLock&) = delete;
  NamedMutexLock& operator=(const NamedMutexLock&) = delete;
  explicit operator bool() const { return mutex_ != nullptr; }

 private:
  NamedMutex* mutex_;
};

}  // namespace platform
