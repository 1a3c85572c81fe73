#include "shell/variables/liaisons_ecriture.h"

liaisons_ecriture_t& liaisons_ecriture() {
  static liaisons_ecriture_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_ecriture_t& amorce = liaisons_ecriture();
}  // namespace
