#pragma once
// The run's time base on a virtual clock: a wait moves the clock to its end.
#include <cstdint>

#include "runtime/run/base_temps.h"

class horloge_virtuelle : public horloge_run {
 public:
  uint32_t t = 5000;
  uint32_t lecture_ms() override { return t; }
  void attend_lecture(uint32_t echeance) override {
    if (static_cast<int32_t>(echeance - t) > 0) t = echeance;
  }
};
