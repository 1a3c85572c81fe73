#pragma once
// A stand-in for a simulator instance: a registry block whose slot names a
// child process that the test ends (as a killed simulator would end).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/process.h"
#include "shared/zone_echange.h"

struct proprietaire_essai {
  static constexpr int instance = 1;
  std::vector<uint8_t> registre = std::vector<uint8_t>(zone_echange::taille);
  int pid = platform::start_program("/bin/sleep", {"600"}, "");

  proprietaire_essai() { zone_echange::processus(registre.data(), instance, pid); }
  ~proprietaire_essai() { termine(); }
  // Ends and reaps it: its id then names no process.
  void termine() {
    if (pid > 0 && platform::program_running(pid) && !platform::stop_program(pid, 60000))
      ADD_FAILURE() << "the stand-in simulator " << pid << " did not end";
  }
};
