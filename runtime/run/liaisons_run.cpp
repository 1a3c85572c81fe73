#include "runtime/run/liaisons_run.h"

liaisons_run_t& liaisons_run() {
  static liaisons_run_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_run_t& amorce = liaisons_run();
}  // namespace
