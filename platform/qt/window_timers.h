#pragma once
// A window's timer set: arm(id, ms) and kill(id) from any thread (work from
// another thread is queued to the GUI thread); each expiry calls the handler
// with the id, in the GUI thread.
//
// With a virtual clock no QTimer runs: advance(ms) moves the clock and fires
// what fell due, so timed behaviour is tested without waiting.
#include <QObject>
#include <functional>
#include <map>
#include <mutex>

#include "platform/timers.h"

class QTimer;

namespace platform {

class WindowTimers : public QObject, public TimerSet {
 public:
  using Handler = std::function<void(int id)>;
  explicit WindowTimers(QObject* owner, Handler handler = {});
  ~WindowTimers() override;

  void set_handler(Handler handler) { handler_ = std::move(handler); }
  void arm(int id, int ms) override;
  void kill(int id) override;

  // Period of an armed timer, -1 when it is not armed.
  int period(int id) const;

  void use_virtual_clock();
  // Virtual clock only: moves time on and fires every expiry on the way, in order.
  void advance(int ms);

 private:
  void arm_here(int id, int ms);
  void kill_here(int id);
  void expire(int id);

  struct Entry {
    int period = 0;
    long long due = 0;  // virtual clock
    QTimer* timer = nullptr;
  };
  Handler handler_;
  mutable std::mutex lock_;
  std::map<int, Entry> entries_;
  bool virtual_ = false;
  long long now_ = 0;
};

}  // namespace platform
