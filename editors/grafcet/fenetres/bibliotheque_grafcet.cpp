/*
 * Supplies the GRAFCET window's four library hooks. exporte copies the selected rectangle of the
 * open page into a library. The second hook names the open page. refuse rebuilds a library as a
 * block image and checks it with verifie_bloc. importe writes the library's cells into a project
 * page at the same columns and rows, then rebuilds the used step numbers and redraws the page when
 * it is shown.
 */
#include "editors/grafcet/fenetres/bibliotheque_grafcet.h"

#include <algorithm>

#include "editors/grafcet/bloc_grafcet.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "shell/bibliotheque/symboles_bim.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"

namespace {

issue_export exporte(bibliotheque& b) {
  page_graphe* page = page_graphe_ouverte();
  if (!page || !projet().bloc || page->selection.vide()) {
    message_journal("Select a cell", "", NOTE);
    return issue_export::rien_selectionne;
  }
  page->copie_cellules();
  const selection_cases& s = page->selection;
  // Clamps the selection to the grid; a selection lying wholly outside it gives an empty range and
  // is refused just below.
  const int pc = std::max(0, s.premiere_colonne), dc = std::min(colonnes_grafcet - 1, s.derniere_colonne);
  const int pr = std::max(0, s.premiere_rangee), dr = std::min(rangees_grafcet - 1, s.derniere_rangee);
  if (pc > dc || pr > dr) return issue_export::rien_selectionne;
  std::vector<case_grafcet> cases;
  // Cells are gathered column by column, top to bottom within each column: for a 2×3 selection,
  // the three cells of the first column come before those of the second.
  for (int c = pc; c <= dc; ++c)
    for (int r = pr; r <= dr; ++r) cases.push_back(case_bloc(projet().bloc, page->page(), c, r));
  // A false return from ajoute_cases is reported as too many variables.
  return ajoute_cases(b, pc, pr, dc, dr, cases) ? issue_export::ajoutee : issue_export::trop_de_variables;
}

// The library's cells at their places on an emptied page image.
bloc_grafcet image(const bibliotheque& b) {
  bloc_grafcet tampon;
  // case_en is called through a non-const reference, although the library itself is only read.
  bibliotheque& lue = const_cast<bibliotheque&>(b);
  for (int c = b.premiere_colonne; c <= b.derniere_colonne; ++c)
    for (int r = b.premiere_rangee; r <= b.derniere_rangee; ++r) tampon.cellule(c, r) = lue.case_en(c, r);
  return tampon;
}

// The page argument is ignored, so a block passes or fails whatever page it targets; an empty
// string means accepted.
std::string refuse(const bibliotheque& b, int) {
  const bloc_grafcet tampon = image(b);
  return verifie_bloc(tampon.octets) == defaut_bloc_grafcet::aucun ? std::string() : "Incorrect Grafcet block";
}

void importe(const bibliotheque& b, int cible) {
  // With no project block, or a target outside 0..nombre_pages_grafcet-1, the import does nothing.
  if (!projet().bloc || cible < 0 || cible >= nombre_pages_grafcet) return;
  bibliotheque& lue = const_cast<bibliotheque&>(b);
  for (int c = b.premiere_colonne; c <= b.derniere_colonne; ++c)
    for (int r = b.premiere_rangee; r <= b.derniere_rangee; ++r) case_bloc(projet().bloc, cible, c, r) = lue.case_en(c, r);
  if (fenetre_principale) fenetre_principale->affiche_vue(vue_page_grafcet(cible));
  if (page_graphe* page = page_graphe_ouverte()) {
    // The imported steps count as used.
    page->etapes.reconstruit(projet().bloc);
    // Only a window already showing the target page redraws it.
    if (page->page() == cible) page->grafcet_redessine(true);
  }
}

}  // namespace

void enregistre_bibliotheque_grafcet() {
  enregistre_piece(FENETRE_GRAFCET, {exporte,
                                     [] {
                                       page_graphe* page = page_graphe_ouverte();
                                       // Gives -1 when no GRAFCET page window is open.
                                       return page ? page->page() : -1;
                                     },
                                     refuse,
                                     importe});
}
