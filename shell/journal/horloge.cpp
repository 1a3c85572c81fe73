#include "shell/journal/horloge.h"

#include <mutex>

namespace {
std::mutex garde;
platform::SystemTime enregistrement;
}  // namespace

platform::SystemTime horloge_locale() {
  std::lock_guard<std::mutex> g(garde);
  return enregistrement;
}

void rafraichit_horloge() { fixe_horloge(platform::local_time_now()); }

void fixe_horloge(const platform::SystemTime& t) {
  std::lock_guard<std::mutex> g(garde);
  enregistrement = t;
}
