/*
 * Passes the simulator's process id to the companions it starts and lets a companion tell whether
 * that simulator still runs.
 */
#include "shared/simulateur_compagnons.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/process.h"
#include "shared/langue_compagnons.h"

std::vector<std::string> environnement_compagnons(std::string_view langue) {
  return {entree_langue_compagnons(langue),
          std::string(variable_simulateur_compagnons) + "=" + std::to_string(platform::current_process_id())};
}

int simulateur_lanceur(const char* valeur) {
  if (!valeur) return 0;
  const char* fin = valeur + std::strlen(valeur);
  int pid = 0;
  const auto [lu, erreur] = std::from_chars(valeur, fin, pid);
  // The whole value must be a decimal above 1: "1234" gives 1234, while "12x", "1", "-5" or an
  // overflowing number give 0.
  return erreur == std::errc() && lu == fin && pid > 1 ? pid : 0;
}

int simulateur_lanceur() { return simulateur_lanceur(std::getenv(variable_simulateur_compagnons)); }

suivi_simulateur::suivi_simulateur(int simulateur)
    : simulateur_(simulateur), parent_(platform::parent_process_id()) {}

bool processus_suivi_present(int processus, int parent) {
  // For the parent, a changed parent id means it ended, even if another process reuses its id.
  if (processus == parent) return platform::parent_process_id() == parent;
  return platform::process_alive(processus);
}

bool suivi_simulateur::present() const { return simulateur_ <= 0 || processus_suivi_present(simulateur_, parent_); }
