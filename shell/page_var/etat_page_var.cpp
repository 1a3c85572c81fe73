/*
 * Holds the variables page's shared state and its row selection: one flag per row over
 * variables_par_type rows, plus an anchor and an end row for extended clicks. pas_fin gives the
 * scroll range from the last row that holds a symbol.
 */
#include "shell/page_var/etat_page_var.h"

#include <algorithm>

#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

std::string symbole_choisi;
std::string texte_recherche;
std::atomic<int32_t> demandes_page_var{0};

// nb_systeme[genre] rows of a kind are reserved; an out-of-range kind has none.
int lignes_reservees(int genre) { return genre >= 0 && genre < nombre_types_var ? nb_systeme[genre] : 0; }
bool ligne_reservee(int genre, int ligne) { return ligne < lignes_reservees(genre); }

void etat_page_var::vide_selection() {
  selection.fill(false);
  ancre = fin = -1;
}

void etat_page_var::selectionne_seule(int ligne) {
  selection.fill(false);
  selection[static_cast<size_t>(ligne)] = true;
  ancre = fin = ligne;
}

int etat_page_var::premiere_selectionnee() const {
  for (int i = 0; i < variables_par_type; ++i)
    if (selection[static_cast<size_t>(i)]) return i;
  return -1;
}

int etat_page_var::nombre_selectionnees() const {
  return static_cast<int>(std::count(selection.begin(), selection.end(), true));
}

// A plain click toggles one row and makes it the anchor; an extending click moves only the end.
// The flags are then rebuilt as the range between anchor and end. Clicking 3, then extending to 7,
// selects 3..7; extending next to 1 selects 1..3. Toggling a row off clears everything.
void etat_page_var::clic_ligne(int ligne, bool etendre) {
  if (etendre && ancre >= 0) {
    fin = ligne;
  } else {
    selection[static_cast<size_t>(ligne)] = !selection[static_cast<size_t>(ligne)];
    ancre = fin = ligne;
  }
  // Checked before the flags are cleared, while they still hold the toggle's result.
  if (ancre >= 0 && !selection[static_cast<size_t>(ancre)]) ancre = -1;
  selection.fill(false);
  if (ancre < 0) return;
  for (int i = std::min(ancre, fin); i <= std::max(ancre, fin); ++i) selection[static_cast<size_t>(i)] = true;
}

int pas_fin(int genre, int premiere_ligne) {
  int r = premiere_ligne;
  // Scans up from the last row and stops at the first symbol below premiere_ligne.
  for (int i = variables_par_type - 1; i > premiere_ligne; --i)
    if (!fiche_projet(genre, i).symbole().empty()) {
      r = i;
      break;
    }
  // With premiere_ligne 0, the last symbol at row 40 and lignes_visibles 20: 40 - 0 - 19 = 21. The
  // result is never negative.
  return std::max(0, r - premiere_ligne - (lignes_visibles - 1));
}
