/*
 * Keeps one shared session hook table and waits through its hook, or else by checking the clock
 * between 10 ms sleeps.
 */
#include "shell/projet/interface_session.h"

#include <chrono>
#include <thread>

interface_session& liaisons_session() {
  static interface_session liaisons;
  return liaisons;
}

void patiente_ms(int ms) {
  interface_session& s = liaisons_session();
  if (s.patiente) {
    s.patiente(ms);
    return;
  }
  auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < fin) {
    // Pumping between sleeps keeps the window painting while it waits.
    if (s.pompe) s.pompe();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
