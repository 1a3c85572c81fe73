#pragma once
// Waits for what a box program does in its own process. The deadline only keeps
// a broken run from hanging: no test depends on how long it takes, and a program
// started on a machine loaded many times over may take tens of seconds to start.
#include <chrono>
#include <thread>

template <class Condition>
bool attend_boite(Condition c) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!c()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
