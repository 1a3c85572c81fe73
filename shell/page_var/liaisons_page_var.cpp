#include "shell/page_var/liaisons_page_var.h"

liaisons_page_var_t& liaisons_page_var() {
  static liaisons_page_var_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_page_var_t& amorce = liaisons_page_var();
}  // namespace
