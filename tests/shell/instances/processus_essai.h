#pragma once
// The test's side of the helper program instance_essai: started with fork/exec,
// driven through its standard input, heard through its standard output. Every
// test gets a folder, a lock folder and a name prefix of its own, so runs side
// by side (and a real program on the machine) never meet.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/shared_block.h"
#include "shared/noms_blocs.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/nouveau_projet.h"
#include "tests/shell/variable_gardee.h"

class processus_essai {
 public:
  processus_essai(const std::string& dossier, const std::string& fichier)
      : processus_essai(DOR_INSTANCE_ESSAI, {dossier, fichier}) {}
  // Any program with its arguments (the real main program, headless), started
  // with the signals `ignores` ignored (as nohup starts a program).
  processus_essai(const std::string& programme, const std::vector<std::string>& arguments,
                  const std::vector<int>& ignores = {}) {
    std::vector<char*> argv{const_cast<char*>(programme.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int entree[2], sortie[2];
    if (::pipe(entree) != 0 || ::pipe(sortie) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(entree[0], 0);
      ::dup2(sortie[1], 1);
      ::close(entree[1]);
      ::close(sortie[0]);
      for (int s : ignores) ::signal(s, SIG_IGN);
      ::execv(programme.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(entree[0]);
    ::close(sortie[1]);
    entree_ = entree[1];
    sortie_ = sortie[0];
  }
  ~processus_essai() {
    if (pid_ > 0 && !fini_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (entree_ >= 0) ::close(entree_);
    if (sortie_ >= 0) ::close(sortie_);
  }
  processus_essai(const processus_essai&) = delete;
  processus_essai& operator=(const processus_essai&) = delete;

  pid_t pid() const { return pid_; }

  // The next line it printed; empty when none came within the delay.
  std::string ligne(int attente_ms = 10000) {
    auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(attente_ms);
    for (;;) {
      size_t n = tampon_.find('\n');
      if (n != std::string::npos) {
        std::string l = tampon_.substr(0, n);
        tampon_.erase(0, n + 1);
        return l;
      }
      int reste = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now()).count());
      if (reste <= 0) return {};
      pollfd p{sortie_, POLLIN, 0};
      if (::poll(&p, 1, reste) <= 0) return {};
      char t[256];
      ssize_t lu = ::read(sortie_, t, sizeof t);
      if (lu <= 0) return {};
      tampon_.append(t, static_cast<size_t>(lu));
    }
  }
  void ordonne(const std::string& commande) {
    std::string l = commande + "\n";
    (void)!::write(entree_, l.data(), l.size());
  }
  // Waits for its end; false when it did not end within the delay.
  bool attend_fin(int attente_ms = 10000) {
    auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(attente_ms);
    while (std::chrono::steady_clock::now() < fin) {
      if (::waitpid(pid_, &statut_, WNOHANG) == pid_) {
        fini_ = true;
        return true;
      }
      ::usleep(5000);
    }
    return false;
  }
  // Once it has ended: it returned from main (or called exit) with this code;
  // -1 when a signal ended it.
  int code_sortie() const { return WIFEXITED(statut_) ? WEXITSTATUS(statut_) : -1; }
  void tue() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    fini_ = true;
  }

 private:
  pid_t pid_ = -1;
  int entree_ = -1, sortie_ = -1;
  bool fini_ = false;
  int statut_ = 0;
  std::string tampon_;
};

// A folder with projects P0.SIM..P3.SIM written by the project's own writer,
// and the kernel names of the test's own.
class InstancesEssai : public ::testing::Test {
 protected:
  variable_gardee xdg{"XDG_RUNTIME_DIR"}, prefixe{"DOR32_KERNEL_PREFIX"};
  std::filesystem::path dossier;

  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nom = std::string(info->test_suite_name()) + "_" + info->name();
    dossier = std::filesystem::temp_directory_path() / ("instances_" + nom + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier / "verrous");
    std::filesystem::permissions(dossier / "verrous", std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (dossier / "verrous").c_str(), 1);
    ::setenv("DOR32_KERNEL_PREFIX", ("essai" + std::to_string(::getpid()) + "_").c_str(), 1);
    std::unique_ptr<uint8_t[]> bloc(alloue_bloc_projet());
    dictionnaire dico;
    remplit_nouveau_projet(bloc.get(), dico, 1);
    std::vector<uint8_t> image = image_sim(bloc.get(), dico);
    for (int i = 0; i < 4; ++i) {
      std::string f = (dossier / ("P" + std::to_string(i) + ".SIM")).string();
      ASSERT_EQ(platform::write_file_atomic(f, image.data(), image.size()), platform::WriteResult::done);
    }
  }
  void TearDown() override {
    // Blocks that a killed instance left behind: taken as new and let go, the
    // last user removes them.
    for (const char* nom : {nom_bloc_3d, nom_bloc_boites, nom_bloc_videos, nom_bloc_echange})
      platform::SharedBlock::open_or_create(nom, 1);
    std::filesystem::remove_all(dossier);
  }

  std::unique_ptr<processus_essai> lance(const std::string& fichier) {
    return std::make_unique<processus_essai>(dossier.string(), fichier);
  }
  std::string journal() const {
    auto j = platform::read_file((dossier / "TANDORIL.LOG").string());
    return j ? std::string(j->begin(), j->end()) : std::string();
  }
};
