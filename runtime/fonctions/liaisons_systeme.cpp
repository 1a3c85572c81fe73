#include "runtime/fonctions/liaisons_systeme.h"

liaisons_systeme_t& liaisons_systeme() {
  static liaisons_systeme_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_systeme_t& amorce = liaisons_systeme();
}  // namespace
