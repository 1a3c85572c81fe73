/*
 * Registers the instruction list's piece of the object library as four callbacks: Export of the
 * open list's selected lines, the slot of the open list, a check that refuses an import with a
 * message, and Import itself. Export and Import both work on the project block through the
 * list-editing operations, copie_instructions and colle_instructions. The open editor counts only
 * while the main window marks the list view as set up. Import makes the target slot a list, shows
 * its view and pastes before the END line. When the open editor shows that slot, it redraws and
 * selects the pasted lines.
 */
#include "editors/ladder/fenetres/bibliotheque_ladder.h"

#include <QDialog>

#include "editors/ladder/edition_liste.h"
#include "editors/ladder/fenetres/lad_instr.h"
#include "editors/ladder/fenetres/liste_ladder.h"
#include "editors/ladder/presse_papier_ladder.h"
#include "editors/litteral/fenetres/choix_lad_litt.h"
#include "platform/tr_text.h"
#include "shell/bibliotheque/symboles_bim.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/navigateur/libelle_programme.h"
#include "shell/projet/projet_ouvert.h"

namespace {

liste_ladder* liste_ouverte() {
  liste_ladder* l = liste_ladder_ouverte();
  // SetupWindow sets the flag to 1 and CanClose sets it to 2, so an editor that is already closing
  // is treated as absent.
  return l && fenetre_principale && fenetre_principale->vues_ouvertes[vue_liste] == 1 ? l : nullptr;
}

issue_export exporte(bibliotheque& b) {
  liste_ladder* l = liste_ouverte();
  if (!l || !projet().bloc || l->selection().empty()) return issue_export::rien_selectionne;
  // The editor's own Copy runs first, so when editing it also fills the private clipboard; the
  // lines are then copied a second time into a local buffer, whose first n lines become the
  // library piece.
  l->copie_instructions();
  tampon_ladder tampon;
  const int n = copie_instructions(projet().bloc, l->slot(), l->selection(), tampon);
  // n is 0 when only the END line is selected, since Copy leaves that line out.
  if (n <= 0) return issue_export::rien_selectionne;
  const std::vector<ligne_programme> lignes(tampon.lignes.begin(), tampon.lignes.begin() + n);
  return ajoute_lignes(b, lignes) ? issue_export::ajoutee : issue_export::trop_de_variables;
}

// An empty result allows the import; any other string is the reason for refusing it.
std::string refuse(const bibliotheque& b, int cible) {
  if (programme_litteral(projet().bloc, cible)) return UI_TEXT("remplace_sym", "Select a Ladder page");
  // The lines are checked whole as a pasted block would be.
  if (!lignes_cf_ladder(bloc_cf_ladder(b.lignes, true))) return "Incorrect Ladder block";
  // The count runs up to and including the END line, so 0 means the slot has no END line. Example:
  // 10 instructions plus END give 11, and 4 library lines make 15, which is accepted; 5 lines
  // would make 16, over the limit of 15.
  const int utilisees = compte_instructions(projet().bloc, cible);
  if (utilisees == 0 || utilisees + static_cast<int>(b.lignes.size()) > lignes_utilisables)
    return "Too many instructions...";
  return {};
}

void importe(const bibliotheque& b, int cible) {
  if (!projet().bloc || cible < 0 || cible >= nombre_programmes) return;
  // An empty program becomes a list: the lines say which language it is.
  choisit_langage(cible, langage_programme::liste);
  if (fenetre_principale) fenetre_principale->affiche_vue(vue_programme(cible));
  // Before the END line, the list's first unused place.
  std::vector<int> selection;
  // An empty selection pastes before the END line; afterwards the selection holds the pasted
  // lines.
  colle_instructions(projet().bloc, cible, selection, b.lignes);
  // Redraws only when the open editor already shows the target slot.
  if (liste_ladder* l = liste_ouverte(); l && l->slot() == cible) {
    l->affiche_ladder();
    l->selectionne(selection);
  }
}

}  // namespace

void enregistre_bibliotheque_ladder() {
  enregistre_piece(FENETRE_LISTE, {exporte,
                                   [] {
                                     liste_ladder* l = liste_ouverte();
                                     // -1 when no list is open.
                                     return l ? l->slot() : -1;
                                   },
                                   refuse,
                                   importe});
}
