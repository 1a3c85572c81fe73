#include "shell/projet/projet_ouvert.h"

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
  memoire.reset(alloue_bloc_projet());
  bloc = memoire.get();
  return bloc;
}

projet_ouvert& projet_neuf() {
  instance() = std::make_unique<projet_ouvert>();
  detail::projet_courant = instance().get();
  return *detail::projet_courant;
}
