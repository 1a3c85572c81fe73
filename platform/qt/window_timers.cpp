/*
 * Keeps one entry per timer id under a mutex. Each entry is backed by a repeating QTimer, or,
 * after use_virtual_clock, by a due time on an internal millisecond count that advance steps
 * forward, calling the handler for each entry that falls due.
 */
#include "platform/qt/window_timers.h"

#include <QThread>
#include <QTimer>

namespace platform {

WindowTimers::WindowTimers(QObject* owner, Handler handler) : QObject(owner), handler_(std::move(handler)) {}

WindowTimers::~WindowTimers() = default;

void WindowTimers::arm(int id, int ms) {
  // Calls from another thread are queued to the object's thread, where the QTimers live.
  if (QThread::currentThread() == thread()) {
    arm_here(id, ms);
  } else {
    QMetaObject::invokeMethod(this, [this, id, ms] { arm_here(id, ms); }, Qt::QueuedConnection);
  }
}

void WindowTimers::kill(int id) {
  if (QThread::currentThread() == thread()) {
    kill_here(id);
  } else {
    QMetaObject::invokeMethod(this, [this, id] { kill_here(id); }, Qt::QueuedConnection);
  }
}

int WindowTimers::period(int id) const {
  std::lock_guard lock(lock_);
  auto it = entries_.find(id);
  return it == entries_.end() ? -1 : it->second.period;
}

void WindowTimers::use_virtual_clock() {
  std::lock_guard lock(lock_);
  virtual_ = true;
  for (auto& [id, e] : entries_) {
    delete e.timer;
    e.timer = nullptr;
    // Each running QTimer is dropped, and its next expiry is measured from the current virtual
    // time.
    e.due = now_ + e.period;
  }
}

void WindowTimers::arm_here(int id, int ms) {
  if (ms < 0) ms = 0;
  std::lock_guard lock(lock_);
  Entry& e = entries_[id];
  e.period = ms;
  if (virtual_) {
    e.due = now_ + ms;
    return;
  }
  if (!e.timer) {
    e.timer = new QTimer(this);
    QObject::connect(e.timer, &QTimer::timeout, this, [this, id] { expire(id); });
  }
  e.timer->start(ms);
}

void WindowTimers::kill_here(int id) {
  std::lock_guard lock(lock_);
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  delete it->second.timer;
  entries_.erase(it);
}

void WindowTimers::expire(int id) {
  if (handler_) handler_(id);
}

void WindowTimers::advance(int ms) {
  long long end;
  {
    std::lock_guard lock(lock_);
    end = now_ + ms;
  }
  for (;;) {
    int id = 0;
    {
      std::lock_guard lock(lock_);
      // end + 1 stands for none found, and the strict < keeps the lowest id on equal due times.
      // Example: one 10 ms timer due at 10; advance(25) fires it at 10 and 20, then leaves now_ at
      // 25 and the due time at 30.
      long long first = end + 1;
      for (auto& [i, e] : entries_) {
        if (e.due <= end && e.due < first) {
          first = e.due;
          id = i;
        }
      }
      if (first > end) {
        now_ = end;
        return;
      }
      now_ = first;
      Entry& e = entries_[id];
      // A zero period still moves on, so a 0 ms timer fires once per millisecond.
      e.due = now_ + (e.period > 0 ? e.period : 1);
    }
    // The lock is released before the handler runs, so the handler may arm or kill timers.
    expire(id);
  }
}

}  // namespace platform
