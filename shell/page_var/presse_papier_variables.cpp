#include "shell/page_var/presse_papier_variables.h"

#include <algorithm>
#include <cstring>

std::vector<uint8_t> bloc_variables(std::span<const fiche_variable> fiches) {
  std::vector<uint8_t> bloc(fiches.size() * fiche_variable::taille);
  for (size_t i = 0; i < fiches.size(); ++i)
    std::memcpy(bloc.data() + i * fiche_variable::taille, fiches[i].octets, fiche_variable::taille);
  return bloc;
}

std::optional<std::vector<fiche_variable>> lit_bloc_variables(std::span<const uint8_t> bloc) {
  if (bloc.size() < fiche_variable::taille || bloc.size() % fiche_variable::taille != 0) return std::nullopt;
  const size_t n = std::min<size_t>(bloc.size() / fiche_variable::taille, variables_par_type);
  std::vector<fiche_variable> fiches(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* o = bloc.data() + i * fiche_variable::taille;
    if (!std::memchr(o + fiche_variable::SYMBOLE, 0, fiche_variable::taille_symbole)) return std::nullopt;
    std::memcpy(fiches[i].octets, o, fiche_variable::taille);
  }
  return fiches;
}
