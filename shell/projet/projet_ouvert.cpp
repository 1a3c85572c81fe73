/*
 * Holds the single open project in a function-local unique_ptr, mirrored by the raw pointer
 * detail::projet_courant that projet() dereferences. projet_neuf swaps in a fresh object and
 * updates that pointer. The session end's deadline is stored in the project as steady-clock ticks,
 * with 0 meaning no deadline. attente_bornee shortens waits to whatever is left of that deadline.
 */
#include "shell/projet/projet_ouvert.h"

#include <algorithm>
#include <optional>

namespace {
std::unique_ptr<projet_ouvert>& instance() {
  static std::unique_ptr<projet_ouvert> p = std::make_unique<projet_ouvert>();
  return p;
}
}  // namespace

namespace detail {
projet_ouvert* projet_courant = instance().get();
}

uint8_t* projet_ouvert::alloue_bloc() {
  // reset frees any earlier block and bloc mirrors the new one; when alloue_bloc_projet returns
  // null, both end up null.
  memoire.reset(alloue_bloc_projet());
  bloc = memoire.get();
  return bloc;
}

projet_ouvert& projet_neuf() {
  // The previous project is destroyed here, so any reference taken from projet() before this call
  // dangles afterwards.
  instance() = std::make_unique<projet_ouvert>();
  detail::projet_courant = instance().get();
  return *detail::projet_courant;
}

namespace {
using horloge = std::chrono::steady_clock;

// None before the end.
std::optional<horloge::time_point> echeance_fin() {
  const horloge::rep t = projet().echeance_fin.load();
  if (t == 0) return std::nullopt;
  return horloge::time_point(horloge::duration(t));
}
}  // namespace

void fixe_echeance_fin(horloge::time_point echeance) { projet().echeance_fin = echeance.time_since_epoch().count(); }

std::chrono::milliseconds attente_bornee(std::chrono::milliseconds voulue, horloge::time_point echeance,
                                         horloge::time_point maintenant) {
  // Rounded down: a wait never ends past the deadline.
  const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(echeance - maintenant);
  // The result lies between 0 and voulue, and a negative voulue counts as 0. For example, voulue
  // 500 ms with 200 ms left gives 200, and a deadline already past gives 0.
  return std::clamp(reste, std::chrono::milliseconds(0), std::max(voulue, std::chrono::milliseconds(0)));
}

std::chrono::milliseconds attente_bornee(std::chrono::milliseconds voulue) {
  const auto echeance = echeance_fin();
  // Without a deadline the requested wait is returned as it is, even if negative.
  return echeance ? attente_bornee(voulue, *echeance, horloge::now()) : voulue;
}

bool echeance_fin_passee() {
  const auto echeance = echeance_fin();
  return echeance && horloge::now() >= *echeance;
}
