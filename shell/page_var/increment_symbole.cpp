/*
 * Adds one to a symbol's trailing number, and puts the kind's letter in front of a kind's symbols,
 * passing each rename through renomme_variable before the record takes the new name.
 */
#include "shell/page_var/increment_symbole.h"

#include <algorithm>
#include <cstdio>

#include "shell/page_var/etat_page_var.h"
#include "shell/page_var/renomme_variable.h"
#include "shell/variables/tables_variables.h"

std::optional<std::string> symbole_incremente(const std::string& symbole) {
  size_t debut = symbole.size();
  while (debut > 1 && symbole[debut - 1] >= '0' && symbole[debut - 1] <= '9') --debut;
  const size_t chiffres = symbole.size() - debut;
  if (chiffres == 0) return std::nullopt;
  // More digits than an int holds wrap like the stored counters do.
  unsigned long long n = 0;
  for (size_t i = debut; i < symbole.size(); ++i) n = (n * 10 + static_cast<unsigned>(symbole[i] - '0')) % 1000000000000ULL;
  char texte[32];
  // The width is the old digit count, capped at 20 so the text fits the 32-byte buffer: "PUMP_09"
  // keeps two digits, while "X99" grows to "X100".
  std::snprintf(texte, sizeof texte, "%0*llu", static_cast<int>(std::min<size_t>(chiffres, 20)), n + 1);
  return symbole.substr(0, debut) + texte;
}

void prefixe_symboles(int genre) {
  static constexpr char lettres[] = "OIBWRXT";
  if (genre < 0 || genre >= nombre_types_var) return;
  const char lettre = lettres[genre];
  // Starting past the reserved rows leaves the system variables' symbols untouched.
  for (int i = lignes_reservees(genre); i < variables_par_type; ++i) {
    fiche_variable& f = fiche_projet(genre, i);
    const std::string ancien = f.symbole();
    if (ancien.empty() || ancien.size() >= 28 || ancien[0] == lettre) continue;
    const std::string nouveau = std::string(1, lettre) + "_" + ancien;
    renomme_variable(genre, i, ancien, nouveau);
    f.symbole(nouveau);
  }
}
