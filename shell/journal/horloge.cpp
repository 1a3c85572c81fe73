#include "shell/journal/horloge.h"

#include <mutex>

namespace {
std::mutex garde;
platform::SystemTime enregistrement;
bool rafraichie = false;
bool heure_fixee = false;
platform::SystemTime heure_fixe;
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

platform::SystemTime heure_journal() {
  {
    std::lock_guard<std::mutex> g(garde);
    if (heure_fixee) return heure_fixe;
  }
  return platform::local_time_now();
}

void fixe_heure_journal(const platform::SystemTime* t) {
  std::lock_guard<std::mutex> g(garde);
  heure_fixee = t != nullptr;
  if (t) heure_fixe = *t;
}
