/*
 * Takes the first free id after the run of consecutive child ids that starts a group.
 */
#include "shell/navigateur/ajout_page.h"

#include "shell/navigateur/arbre_navigateur.h"

std::optional<place_ajout> place_ajout_groupe(int32_t groupe, const std::vector<int32_t>& enfants) {
  size_t suite = 0;
  while (suite < enfants.size() && enfants[suite] == groupe + static_cast<int32_t>(suite) + 1) ++suite;
  const int32_t id = groupe + static_cast<int32_t>(suite) + 1;
  if (id > dernier_id_groupe(groupe)) return std::nullopt;
  // For group 500 with children 501, 502, 505: suite is 2, id 503, placed after index 1. With no
  // child at 501, apres is -1.
  return place_ajout{id, static_cast<int>(suite) - 1};
}
