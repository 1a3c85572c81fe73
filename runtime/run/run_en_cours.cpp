/*
 * Holds the single run state behind a unique_ptr, while run() reads a raw pointer to it.
 */
#include "runtime/run/run_en_cours.h"

#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/run/fichier_scenario.h"

run_en_cours::run_en_cours() = default;
run_en_cours::~run_en_cours() = default;

namespace {
std::unique_ptr<run_en_cours>& instance() {
  static std::unique_ptr<run_en_cours> r = std::make_unique<run_en_cours>();
  return r;
}
}  // namespace

namespace detail {
run_en_cours* run_courant = instance().get();
}

run_en_cours& run_neuf() {
  // The old object is destroyed here, so references taken from run() before this call no longer
  // refer to the live state.
  instance() = std::make_unique<run_en_cours>();
  detail::run_courant = instance().get();
  return *detail::run_courant;
}
