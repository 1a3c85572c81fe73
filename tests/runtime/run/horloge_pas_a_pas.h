#pragma once
// The run's time base for a test that runs the real run thread: each cycle waits
// for a permit of the test, then the clock reaches the cycle's end; once the
// run is asked to stop the cycles go on without permits.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#include "runtime/run/base_temps.h"
#include "shell/projet/projet_ouvert.h"

class horloge_pas_a_pas : public horloge_run {
 public:
  uint32_t lecture_ms() override { return t_.load(); }
  void attend_lecture(uint32_t echeance) override {
    for (;;) {
      {
        std::lock_guard<std::mutex> g(garde_);
        if (permis_ > 0) {
          --permis_;
          ++cycles_;
          break;
        }
      }
      if (projet().etat.load() != etat_run::en_marche) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (static_cast<int32_t>(echeance - t_.load()) > 0) t_ = echeance;
  }
  void autorise(int n) {
    std::lock_guard<std::mutex> g(garde_);
    permis_ += n;
  }
  // Cycles ended by a permit.
  int cycles() {
    std::lock_guard<std::mutex> g(garde_);
    return cycles_;
  }

 private:
  std::atomic<uint32_t> t_{5000};
  std::mutex garde_;
  int permis_ = 0, cycles_ = 0;
};
