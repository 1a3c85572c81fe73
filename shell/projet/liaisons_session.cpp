#include "shell/projet/liaisons_session.h"

#include <chrono>
#include <thread>

liaisons_session_t& liaisons_session() {
  static liaisons_session_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_session_t& amorce = liaisons_session();
}  // namespace

void patiente_ms(int ms) {
  liaisons_session_t& s = liaisons_session();
  if (s.patiente) {
    s.patiente(ms);
    return;
  }
  auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < fin) {
    s.pompe();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
