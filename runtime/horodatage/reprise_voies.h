#pragma once
// What a restart keeps of the day file already there: its channels matched with the
// monitored list by symbol, and the records of those channels renumbered.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/horodatage/lecteur_hvs.h"
#include "runtime/horodatage/variable_surveillee.h"

struct reprise_voies {
  std::vector<std::optional<voie_hvs>> anciennes;  // per monitored variable, its old channel
  std::vector<std::string> supprimees;             // symbols of the channels no longer monitored
  std::vector<enreg_hvs> gardes;                   // in file order
};

// Each old channel goes to the first monitored variable of the same symbol (empty
// symbols match nothing); when two old channels go to one variable, the first one's
// descriptor is kept and the records of both.
reprise_voies reprend_voies(const contenu_hvs& ancien, std::span<const variable_surveillee> liste);
