#pragma once
// A time base that the test holds: a run thread waiting on it stays in its cycle
// until the test lets it go, as a thread stuck in a long program would.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "runtime/run/base_temps.h"

class horloge_retenue : public horloge_run {
 public:
  explicit horloge_retenue(uint32_t depart = 5000) : t(depart) {}
  std::atomic<bool> retenue{false};
  // A thread is held in a wait now.
  std::atomic<bool> tient{false};
  std::atomic<uint32_t> t;
  uint32_t lecture_ms() override { return t.load(); }
  void attend_lecture(uint32_t echeance) override {
    while (retenue.load()) {
      tient = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    tient = false;
    if (static_cast<int32_t>(echeance - t.load()) > 0) t = echeance;
  }
};
