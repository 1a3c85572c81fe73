#pragma once
// An X server of the test's own (Xvfb on a display it finds free), for what only
// a display server answers; DISPLAY points at it for the life of the object and
// gets its value back after. The server writes its display number on a pipe once
// it accepts connections: that is what the test waits for. Without Xvfb the test
// is skipped; an Xvfb that never gets ready fails it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/process.h"
#include "tests/shell/variable_gardee.h"

class serveur_x_essai {
 public:
  serveur_x_essai() {
    for (const char* chemin : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
      if (std::filesystem::exists(chemin)) {
        demarre(chemin);
        return;
      }
  }
  ~serveur_x_essai() {
    if (pid_ > 0) platform::stop_program(pid_, 5000);
  }
  serveur_x_essai(const serveur_x_essai&) = delete;
  serveur_x_essai& operator=(const serveur_x_essai&) = delete;
  bool pret() const { return pret_; }
  // The server killed, as a display that goes away at once.
  void tue() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    pid_ = -1;
  }

 private:
  void demarre(const char* xvfb) {
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe for Xvfb";
      return;
    }
    // Only the end Xvfb writes goes to it.
    ::fcntl(tube[1], F_SETFD, 0);
    pid_ = platform::start_program(
        xvfb, {"-displayfd", std::to_string(tube[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "/tmp");
    ::close(tube[1]);
    if (pid_ <= 0) {
      ::close(tube[0]);
      ADD_FAILURE() << "Xvfb could not be started";
      return;
    }
    std::string numero;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (numero.find('\n') == std::string::npos) {
      const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
      pollfd p{tube[0], POLLIN, 0};
      if (reste.count() <= 0 || ::poll(&p, 1, static_cast<int>(reste.count())) <= 0) break;
      char c[16];
      const ssize_t lu = ::read(tube[0], c, sizeof c);
      if (lu <= 0) break;  // it ended without a display
      numero.append(c, static_cast<size_t>(lu));
    }
    ::close(tube[0]);
    if (numero.find('\n') == std::string::npos) {
      ADD_FAILURE() << "Xvfb never said it accepts connections";
      return;
    }
    ::setenv("DISPLAY", (":" + numero.substr(0, numero.find('\n'))).c_str(), 1);
    pret_ = true;
  }

  variable_gardee affichage_{"DISPLAY"};
  int pid_ = -1;
  bool pret_ = false;
};
