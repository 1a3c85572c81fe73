#pragma once
// "Add" on the Graphics, Programs or Chart group: the first id after the run of
// consecutive ids that starts the group.
#include <cstdint>
#include <optional>
#include <vector>

struct place_ajout {
  int32_t id;
  // Index among the group's children after which the item goes; -1: it is
  // appended as the group's last child (no child was in sequence).
  int apres;
};

// `enfants`: the ids of the group's shown children, in tree order. Nothing when
// the group is full up to its last id.
std::optional<place_ajout> place_ajout_groupe(int32_t groupe, const std::vector<int32_t>& enfants);
