// Every test program gets named mutexes, shared blocks and a temporary folder of
// its own, so test programs that ctest runs side by side (or other checkouts'
// tests on the same machine) never contend for the same journal mutex, registry
// or fixture files. Programs it starts inherit both.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

pid_t createur = 0;
std::string dossier_temporaire;

void retire_dossier_temporaire() {
  if (::getpid() != createur || dossier_temporaire.empty()) return;
  std::error_code e;
  std::filesystem::remove_all(dossier_temporaire, e);
}

const bool isole = [] {
  std::string prefixe = "essai" + std::to_string(::getpid()) + "_";
  ::setenv("DOR32_KERNEL_PREFIX", prefixe.c_str(), 0);
  if (std::getenv("DOR32_TMPDIR_ESSAIS")) return true;  // a parent test program made one
  const char* base = std::getenv("TMPDIR");
  std::string modele = std::string(base && *base ? base : "/tmp") + "/dor_essais_XXXXXX";
  if (::mkdtemp(modele.data())) {
    createur = ::getpid();
    dossier_temporaire = modele;
    ::setenv("TMPDIR", modele.c_str(), 1);
    ::setenv("DOR32_TMPDIR_ESSAIS", modele.c_str(), 1);
    std::atexit(retire_dossier_temporaire);
  }
  return true;
}();

}  // namespace
