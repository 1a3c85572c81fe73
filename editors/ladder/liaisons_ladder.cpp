#include "editors/ladder/liaisons_ladder.h"

liaisons_ladder_t& liaisons_ladder() {
  static liaisons_ladder_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_ladder_t& amorce = liaisons_ladder();
}  // namespace
