#include "shell/journal/horloge.h"

#include <mutex>

namespace {
std::mutex garde;
platform::SystemTime enregistrement;
bool rafraichie = false;
}  // namespace

// Read once at the first use, so that lines written before the main window's
// first refresh carry the time of the program's start rather than zeros.
platform::SystemTime horloge_locale() {
  std::lock_guard<std::mutex> g(garde);
  if (!rafraichie) {
    enregistrement = platform::local_time_now();
    rafraichie = true;
  }
  return enregistrement;
}

void rafraichit_horloge() { fixe_horloge(platform::local_time_now()); }

void fixe_horloge(const platform::SystemTime& t) {
  std::lock_guard<std::mutex> g(garde);
  enregistrement = t;
  rafraichie = true;
}
