/*
 * Builds the memory and system text of the journal. It also measures this program's CPU share by
 * comparing successive CPU-time samples kept between calls.
 */
#include "runtime/run/info_systeme.h"

#include <cstdio>
#include <string>

#include "platform/system_info.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"


namespace {
platform::CpuTimes echantillon;
bool echantillon_valide = false;
}  // namespace

std::string info_systeme() {
  char texte[96];
  const auto memoire = platform::available_memory();
  if (memoire) std::snprintf(texte, sizeof texte, "Available memory: %ld MB", static_cast<long>(*memoire / 1048576u));
  else std::snprintf(texte, sizeof texte, "Available memory: ???");
  // The system it runs on, as the kernel names itself: " (OS:Linux x86_64)".
  const std::string systeme = platform::system_name();
  std::string s = texte;
  s += " (OS:" + (systeme.empty() ? std::string("???") : systeme) + ")";
  return s;
}

void charge_cpu() {
  // Outside running state the sample is dropped, so the next run does not measure against an old
  // one.
  if (projet().etat.load() != etat_run::en_marche) {
    echantillon_valide = false;
    return;
  }
  const auto t = platform::cpu_times();
  if (!t) return;
  if (echantillon_valide) {
    const double machine = static_cast<double>(t->machine_busy - echantillon.machine_busy);
    const double processus = static_cast<double>(t->process - echantillon.process);
    // Share of machine busy time, e.g. 50 process ticks over 400 busy ticks gives 12.5; zero
    // machine time leaves charge_uc unchanged.
    if (machine > 0) run().charge_uc = static_cast<float>(processus * 100.0 / machine);
  }
  echantillon = *t;
  echantillon_valide = true;
}
