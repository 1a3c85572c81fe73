/*
 * Implements the page window's clipboard, undo, duplicate, group, drawing-order and select-by-kind
 * commands, and registers them by id. Each public command first asks `commande_edition` and does
 * nothing when it refuses. Copy stages the selection in the editing state and serialises it under
 * the program's private clipboard format; paste parses that format back and adds the objects. The
 * three duplicates are therefore a copy followed by a paste, with the staged copy altered in
 * between for the increment and next variants. Every change to the list ends in a full-page
 * redraw.
 */
#include "synoptic/fenetres/commandes_objets_page.h"

#include <QString>

#include "platform/qt/clipboard.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/edition/duplique_page.h"
#include "synoptic/edition/groupes.h"
#include "synoptic/edition/ordre_objets.h"
#include "synoptic/edition/presse_papier_page.h"
#include "synoptic/fenetres/lance_objet3d.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/liste_objets.h"

namespace {

void vers_presse_papier(const etat_page& e, int n) {
  // The staged copy is serialised together with its page number under `nom_format_objets`.
  platform::set_private_clipboard(nom_format_objets, bloc_cf_objets(selection_copiee(e, n), e.page));
}

// Copy: the selection staged and put on the clipboard; its size, 0 reported.
int copie(page_ima& page) {
  etat_page& e = page.rendu().etat;
  const int n = copie_selection(e, projet().bloc);
  if (n == 0) journal_page("No object selected", "", NOTE);
  else vers_presse_papier(e, n);
  return n;
}

void colle(page_ima& page, bool seuls) {
  const auto bloc = platform::private_clipboard(nom_format_objets);
  // When the clipboard holds nothing in this program's format, nothing happens and nothing is
  // reported.
  if (!bloc) return;
  const std::optional<objets_colles> objets = objets_cf_objets(*bloc);
  // Data in this format that fails to parse is reported as an error.
  if (!objets) {
    journal_page("Paste", "The clipboard holds no valid objects: nothing pasted", ERREUR);
    return;
  }
  page.mode_groupe = page.mode_groupe_prec = 0;
  // `colle_sans_variables` is true only for the duration of `colle_objets` and is reset straight
  // after.
  page.colle_sans_variables = seuls;
  reglage_collage r;
  r.sans_variables = seuls;
  r.mot_groupe = mot_groupe();
  r.lance_objet3d = lance_3d_page;
  const resultat_collage fait = colle_objets(page.rendu().etat, projet().bloc, *objets, r);
  page.colle_sans_variables = false;
  // On too many objects an error is written to the journal and the page is not redrawn.
  if (fait.issue == issue_collage::trop_d_objets) {
    journal_page("Too many objects", "", ERREUR);
    return;
  }
  retrace_page_entiere(page);
}

}  // namespace

bool objets_au_presse_papier() { return platform::private_clipboard(nom_format_objets).has_value(); }

void annule_page(page_ima& page) {
  if (!commande_edition(page)) return;
  // A negative result means nothing was undone, so nothing is redrawn.
  if (annule(page.rendu().etat, projet().bloc, slots_page(page), lance_3d_page) < 0) return;
  // The viewers of the slots the undo gave back, when no object took them again.
  arrete_visionneuses_rendues();
  retrace_page_entiere(page);
}

void copie_objets(page_ima& page) {
  if (commande_edition(page)) copie(page);
}

void coupe_objets(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  // Counting before the cut lets a cut that removed only placeholders, and so returns 0, be told
  // apart from an empty selection.
  const int avant = compte_objets(e, projet().bloc);
  const int n = coupe_selection(e, projet().bloc, slots_page(page));
  if (n == 0 && compte_objets(e, projet().bloc) == avant) {
    journal_page("No object selected", "", NOTE);
    return;
  }
  // Only placeholders cut: nothing goes to the clipboard.
  if (n > 0) vers_presse_papier(e, n);
  retrace_page_entiere(page);
}

void colle_objets_page(page_ima& page, bool seuls) {
  if (commande_edition(page)) colle(page, seuls);
}

void duplique_objets(page_ima& page) {
  // Duplicate pastes only when the copy found something to stage.
  if (commande_edition(page) && copie(page) > 0) colle(page, false);
}

void duplique_increment(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  const int n = copie(page);
  const issue_increment issue = incremente_copie(e, n);
  // When the increment fails, the note names the last text that was tried, or "No object" when the
  // copy was empty.
  if (!issue.increment) {
    const QByteArray dernier = n == 0 ? texte_page("No object").toUtf8() : QByteArray::fromStdString(issue.dernier);
    message_journal(texte_page("Impossible to increment...").toUtf8().constData(), dernier.constData(), NOTE);
    return;
  }
  // The incremented copy is sent to the clipboard again, so that the paste reads the altered
  // objects.
  vers_presse_papier(e, n);
  colle(page, false);
}

void duplique_suivant(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  const int n = copie(page);
  // One note is written for each count that `suivant_copie` returns.
  for (int k = suivant_copie(e, n); k > 0; --k) journal_page("Paste Next", "No match found", NOTE);
  if (n == 0) return;
  vers_presse_papier(e, n);
  colle(page, false);
}

void groupe_objets(page_ima& page) {
  if (!commande_edition(page)) return;
  groupe_selection(page.rendu().etat, projet().bloc, slots_page(page), reglage_groupe_page(page));
  retrace_page_entiere(page);
}

void dissocie_objets(page_ima& page) {
  if (!commande_edition(page)) return;
  dissocie_selection(page.rendu().etat, projet().bloc, slots_page(page));
  retrace_page_entiere(page);
}

void premier_plan_page(page_ima& page) {
  if (!commande_edition(page)) return;
  premier_plan(page.rendu().etat, projet().bloc, slots_page(page), lance_3d_page);
  retrace_page_entiere(page);
}

void arriere_plan_page(page_ima& page) {
  if (!commande_edition(page)) return;
  arriere_plan(page.rendu().etat, projet().bloc, slots_page(page), lance_3d_page);
  retrace_page_entiere(page);
}

void selectionne_page(page_ima& page, int genre) {
  if (!commande_edition(page)) return;
  selectionne_objets(page.rendu().etat, projet().bloc, genre);
  retrace_page_entiere(page);
}

void enregistre_commandes_objets() {
  enregistre_commande_page(CM_PAGE_DEFAIRE, annule_page);
  enregistre_commande_page(CM_PAGE_COPIER, copie_objets);
  enregistre_commande_page(CM_PAGE_COUPER, coupe_objets);
  enregistre_commande_page(CM_PAGE_COLLER, [](page_ima& p) { colle_objets_page(p, false); });
  enregistre_commande_page(CM_PAGE_COLLER_SEUL, [](page_ima& p) { colle_objets_page(p, true); });
  enregistre_commande_page(CM_PAGE_DUPLIQUER, duplique_objets);
  enregistre_commande_page(CM_PAGE_DUPLIQUER_INCREMENT, duplique_increment);
  enregistre_commande_page(CM_PAGE_DUPLIQUER_SUIVANT, duplique_suivant);
  enregistre_commande_page(CM_PAGE_GROUPER, groupe_objets);
  enregistre_commande_page(CM_PAGE_DISSOCIER, dissocie_objets);
  enregistre_commande_page(CM_PAGE_PREMIER_PLAN, premier_plan_page);
  enregistre_commande_page(CM_PAGE_ARRIERE_PLAN, arriere_plan_page);
  for (int genre : {CM_PAGE_TOUT, CM_PAGE_REMPLIS, CM_PAGE_TEXTES, CM_PAGE_VALEURS, CM_PAGE_DEVELOPPEUR})
    enregistre_commande_page(genre, [genre](page_ima& p) { selectionne_page(p, genre); });
}
