/*
 * Registers the literal editor's part of the object library. exporte hands the editor's selected
 * text to a library, refuse decides whether a library's text may go into a slot, and importe
 * writes it there. All three reach the editor through editeur_ouvert.
 */
#include "editors/litteral/fenetres/bibliotheque_litteral.h"

#include "editors/litteral/fenetres/choix_lad_litt.h"
#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/myeditor.h"
#include "enregistrements/page_litterale.h"
#include "platform/tr_text.h"
#include "shell/bibliotheque/symboles_bim.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/navigateur/libelle_programme.h"
#include "shell/navigateur/slot_programme.h"
#include "shell/projet/projet_ouvert.h"

namespace {

litteral* editeur_ouvert() {
  litteral* l = litteral_ouvert();
  // The editor counts only when it has a program loaded and the main window marks the literal view
  // as open (state 1).
  return l && l->programme_charge >= 0 && fenetre_principale && fenetre_principale->vues_ouvertes[vue_litteral] == 1
             ? l
             : nullptr;
}

issue_export exporte(bibliotheque& b) {
  litteral* l = editeur_ouvert();
  if (!l) return issue_export::rien_selectionne;
  int debut = 0, fin = 0;
  l->editeur()->selection(debut, fin);
  const std::string texte = l->editeur()->texte_stocke();
  // An empty selection, or one reaching past the stored text, is refused with a journal note, so
  // the substr below stays inside the text.
  if (fin <= debut || static_cast<size_t>(fin) > texte.size()) {
    message_journal("No text selected", "", NOTE);
    return issue_export::rien_selectionne;
  }
  // When ajoute_texte refuses the text, the result reports too many variables.
  return ajoute_texte(b, std::string_view(texte).substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)))
             ? issue_export::ajoutee
             : issue_export::trop_de_variables;
}

std::string refuse(const bibliotheque& b, int cible) {
  uint8_t* bloc = projet().bloc;
  const bool vide = programme_vide(bloc, cible);
  if (!vide && !programme_litteral(bloc, cible)) return UI_TEXT("remplace_sym", "Select a literal program");
  // An empty program starts with the heading its language choice writes.
  const size_t avant = vide ? ("(*** Program " + nom_programme(bloc, cible) + " ***)").size()
                            : page_litterale_bloc(bloc, cible).longueur();
  // An empty string means the import is accepted; otherwise it is the reason shown for refusing.
  return avant + b.texte.size() > page_litterale::longueur_texte_max ? "Program too long" : std::string();
}

void importe(const bibliotheque& b, int cible) {
  if (!projet().bloc || cible < 0 || cible >= nombre_programmes) return;
  // An empty program becomes a literal program: the text says which language it is.
  choisit_langage(cible, langage_programme::litteral);
  if (fenetre_principale) fenetre_principale->affiche_vue(vue_programme(cible));
  litteral* l = editeur_ouvert();
  // When the view shows no editor, or the editor holds another program, nothing is inserted.
  if (!l || l->programme_charge != cible) return;
  myeditor& e = *l->editeur();
  // At the caret, and selected.
  int debut = 0, fin = 0;
  e.selection(debut, fin);
  // Collapsing the selection to its start makes the insertion replace nothing. The selection is
  // widened again afterwards to cover the inserted text.
  e.selectionne(debut, debut);
  e.insere_texte_couleur(b.texte, -1);
  e.selectionne(debut, debut + static_cast<int>(b.texte.size()));
  e.modifie(true);
  // The insertion is stored into the slot at once, not only when the editor next loses focus.
  l->sauve_litteral(true);
}

}  // namespace

void enregistre_bibliotheque_litteral() {
  // The second entry gives the slot loaded in the open editor, or -1 when none is open.
  enregistre_piece(FENETRE_LITTERAL, {exporte,
                                      [] {
                                        litteral* l = editeur_ouvert();
                                        return l ? l->programme_charge : -1;
                                      },
                                      refuse,
                                      importe});
}
