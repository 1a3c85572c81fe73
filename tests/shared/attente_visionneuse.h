#pragma once
// Waits for what a viewer does in its own process. The deadline only keeps a
// broken run from hanging: no test depends on how long it takes, and a viewer
// started on a machine loaded many times over may take tens of seconds to start.
#include <chrono>
#include <thread>

template <class Condition>
bool attend_visionneuse(Condition c, int secondes = 60) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
  while (!c()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}
