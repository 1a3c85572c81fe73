#pragma once
// The simulator that started a companion (Dor3D, Dor32Video): it passes its
// process id in the companion's environment, beside its language, as the
// companion's command line is fixed. Known from the first instruction of the
// companion on, it tells a companion whose simulator ended before it could look
// at the shared blocks from one started by hand, which has none.
#include <string>
#include <string_view>
#include <vector>

constexpr const char* variable_simulateur_compagnons = "DOR32_SIMULATEUR";

// The environment entries a simulator gives the companion it starts: its
// language ("fr", "en") and its own process.
std::vector<std::string> environnement_compagnons(std::string_view langue);

// The simulator's process as `valeur` (the variable's value, null when unset)
// names it; 0 when none does (a companion started by hand).
int simulateur_lanceur(const char* valeur);
// The same from this program's own environment.
int simulateur_lanceur();

// Whether `processus` is still there, this companion's parent having been `parent`
// when it began to follow it: a process that started the companion is gone once
// the parent changes, which a process that later takes the same id cannot hide.
bool processus_suivi_present(int processus, int parent);

// The simulator that started this companion, followed from the companion's start,
// for what the companion does before it has a record to follow (a box of its
// start-up). Started by hand, the companion has nobody to follow.
class suivi_simulateur {
 public:
  explicit suivi_simulateur(int simulateur);
  // Still there, or started by hand.
  bool present() const;

 private:
  int simulateur_ = 0, parent_ = 0;
};
