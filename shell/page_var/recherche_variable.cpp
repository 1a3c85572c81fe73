/*
 * Finds the next variable whose symbol matches a pattern, or the next forced one, scanning row by
 * row across every kind, and gives the place a Next search resumes from.
 */
#include "shell/page_var/recherche_variable.h"

#include "shell/codec/comparaison_texte.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/variables/tables_variables.h"

namespace {

bool trouvee(std::string_view motif, int genre, int ligne) {
  if (motif == "F#") {
    // The flag is read where the page shows it: reserved rows from the project block, the others
    // from the live table, where the pointer is checked before use.
    const fiche_variable* f = ligne_reservee(genre, ligne) ? &fiche_projet(genre, ligne) : fiche_acces(genre, ligne);
    return f && f->forcage() != 0;
  }
  return cherche_texte(motif, fiche_projet(genre, ligne).symbole()) != 0;
}

}  // namespace

std::optional<position_variable> cherche_variable(std::string_view motif, int genre, int ligne) {
  if (motif.empty()) return std::nullopt;
  for (int r = ligne; r < variables_par_type; ++r)
    for (int k = r == ligne ? genre : 0; k < nombre_types_var; ++k)
      if (trouvee(motif, k, r)) return position_variable{k, r};
  return std::nullopt;
}

position_variable depart_suivant(int genre, int premiere_ligne) {
  // After the last kind, Next goes back to kind 0 one row further down.
  if (genre + 1 < nombre_types_var) return {genre + 1, premiere_ligne};
  return {0, premiere_ligne + 1};
}
