#pragma once
// A stand-in for a simulator that starts a companion as the simulator does: the
// companion is its child, with the stand-in's process named in its environment
// and, when the test gives one, in the stand-in's slot of the registry. The
// companion is held back until the test opens a gate, so that the test can end
// the stand-in first: a simulator killed, or closing, while its companion was
// still starting. The test process takes the orphaned companion as its child
// (a subreaper), so that it can wait for it. The companion's standard error goes
// to `compagnon.err` in its folder.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shared/simulateur_compagnons.h"
#include "shared/zone_echange.h"
#include "tests/attente_programme.h"

struct simulateur_differe {
  pid_t simulateur = -1, compagnon = -1;

  // `programme` and its arguments, started behind the gate in `dossier`; the
  // environment names the stand-in when `environnement`, as for a companion
  // the simulator starts (and not for one started by hand).
  bool demarre(const std::string& programme, const std::vector<std::string>& arguments,
               const std::filesystem::path& dossier, uint8_t* registre, int instance, bool environnement = true) {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    porte_ = dossier / "porte";
    const std::filesystem::path note = dossier / "compagnon.pid";
    std::filesystem::remove(porte_);
    std::filesystem::remove(note);
    std::string ligne = "( while [ ! -e \"$1\" ]; do sleep 0.01; done; exec";
    for (size_t i = 0; i < arguments.size() + 1; ++i) ligne += " \"$" + std::to_string(i + 3) + "\"";
    ligne += " 2> compagnon.err ) & echo $! > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"; wait $!";
    std::vector<std::string> mots{"sh", "-c", ligne, "sh", porte_.string(), note.string(), programme};
    mots.insert(mots.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& m : mots) argv.push_back(m.data());
    argv.push_back(nullptr);
    simulateur = ::fork();
    if (simulateur == 0) {
      if (registre) zone_echange::processus(registre, instance, static_cast<int32_t>(::getpid()));
      if (environnement)
        ::setenv(variable_simulateur_compagnons, std::to_string(::getpid()).c_str(), 1);
      else
        ::unsetenv(variable_simulateur_compagnons);
      if (::chdir(dossier.c_str()) != 0) ::_exit(127);
      ::execv("/bin/sh", argv.data());
      ::_exit(127);
    }
    if (simulateur <= 0 || !attend_programme([&] { return std::filesystem::exists(note); })) return false;
    std::ifstream(note) >> compagnon;
    return compagnon > 0;
  }
  // The stand-in is killed (kill -9) and reaped.
  void tue() {
    if (simulateur <= 0) return;
    ::kill(simulateur, SIGKILL);
    ::waitpid(simulateur, nullptr, 0);
    simulateur = -1;
  }
  // The companion goes on starting.
  void ouvre() const { std::ofstream(porte_) << ""; }
  // What the companion wrote on its standard error so far.
  std::string erreurs() const {
    std::ifstream f(porte_.parent_path() / "compagnon.err");
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Its exit code once it ended, -1 when a signal ended it, -2 when it goes on.
  int fin() {
    int statut = 0;
    if (compagnon <= 0 || !attend_programme([&] { return ::waitpid(compagnon, &statut, WNOHANG) == compagnon; }))
      return -2;
    compagnon = -1;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  }
  ~simulateur_differe() {
    tue();
    if (compagnon > 0) {
      ::kill(compagnon, SIGKILL);
      ::waitpid(compagnon, nullptr, 0);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  }

 private:
  std::filesystem::path porte_;
};
