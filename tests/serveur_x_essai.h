#pragma once
// An X server of the test's own (Xvfb on a display named after the process), for
// what only a display server answers; DISPLAY points at it for the life of the
// object and gets its value back after.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/process.h"
#include "tests/shell/variable_gardee.h"

class serveur_x_essai {
 public:
  serveur_x_essai() {
    const int numero = 200 + platform::current_process_id() % 5000;
    const std::string nom = ":" + std::to_string(numero);
    const std::filesystem::path prise = "/tmp/.X11-unix/X" + std::to_string(numero);
    if (std::filesystem::exists(prise)) return;  // a display of someone else
    for (const char* chemin : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
      if (std::filesystem::exists(chemin)) {
        pid_ = platform::start_program(chemin, {nom, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "/tmp");
        break;
      }
    if (pid_ <= 0) return;
    for (int i = 0; i < 500 && !std::filesystem::exists(prise) && platform::program_running(pid_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!std::filesystem::exists(prise)) return;
    ::setenv("DISPLAY", nom.c_str(), 1);
    pret_ = true;
  }
  ~serveur_x_essai() {
    if (pid_ > 0) platform::stop_program(pid_, 5000);
  }
  serveur_x_essai(const serveur_x_essai&) = delete;
  serveur_x_essai& operator=(const serveur_x_essai&) = delete;
  bool pret() const { return pret_; }

 private:
  variable_gardee affichage_{"DISPLAY"};
  int pid_ = -1;
  bool pret_ = false;
};
