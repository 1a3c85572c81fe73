#pragma once
// Waits for what a program a test started does in its own process: a file it
// writes, a word it sets, its end. The deadline only keeps a broken run from
// hanging: no test depends on how long the program takes, and one started on a
// machine loaded many times over may take tens of seconds.
#include <chrono>
#include <thread>

template <class Condition>
bool attend_programme(Condition c, int secondes = 60) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
  while (!c()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
