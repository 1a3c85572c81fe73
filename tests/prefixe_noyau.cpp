// Every test program gets named mutexes, shared blocks and a temporary folder of
// its own, so test programs that ctest runs side by side (or other checkouts'
// tests on the same machine) never contend for the same journal mutex, registry
// or fixture files. Whatever the environment holds, the program takes its own
// prefix; only a program that a test program started itself keeps its parent's.
// At the end the program removes every block and lock file it made: its own
// prefix and those its tests set lead with a mark, then its process id and "_".
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/shared_block.h"

namespace {

pid_t createur = 0;
std::string dossier_temporaire;

// "<mark><this process id>_...", the mark made of letters and "_".
bool nom_du_processus(const std::string& nom) {
  size_t i = 0;
  while (i < nom.size() && (std::isalpha(static_cast<unsigned char>(nom[i])) || nom[i] == '_')) ++i;
  const std::string pid = std::to_string(createur) + "_";
  return i > 0 && nom.compare(i, pid.size(), pid) == 0;
}

void nettoie() {
  if (::getpid() != createur) return;
  platform::remove_kernel_objects(nom_du_processus);
  if (dossier_temporaire.empty()) return;
  std::error_code e;
  std::filesystem::remove_all(dossier_temporaire, e);
}

const bool isole = [] {
  const char* parent = std::getenv("DOR32_ESSAI_PARENT");
  const bool enfant = parent && std::to_string(::getppid()) == parent;
  if (enfant) return true;
  createur = ::getpid();
  ::setenv("DOR32_ESSAI_PARENT", std::to_string(createur).c_str(), 1);
  ::setenv("DOR32_KERNEL_PREFIX", ("essai" + std::to_string(createur) + "_").c_str(), 1);
  std::atexit(nettoie);
  const char* base = std::getenv("TMPDIR");
  // A folder an earlier test program left in TMPDIR is not this one's.
  std::string racine = base && *base ? base : "/tmp";
  if (const char* ancien = std::getenv("DOR32_TMPDIR_ESSAIS"); ancien && racine == ancien) {
    const std::filesystem::path p(ancien);
    racine = p.parent_path().string();
  }
  std::string modele = racine + "/dor_essais_XXXXXX";
  if (::mkdtemp(modele.data())) {
    dossier_temporaire = modele;
    ::setenv("TMPDIR", modele.c_str(), 1);
    ::setenv("DOR32_TMPDIR_ESSAIS", modele.c_str(), 1);
  }
  return true;
}();

}  // namespace
