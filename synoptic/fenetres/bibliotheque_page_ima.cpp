/*
 * Registers the synoptic page's export and import with the object library window. Export collects
 * the marked objects of the open page window, skipping reserved slots and types up to 60. It
 * clears each object's group and converts it with objet_v8_vers_v7, and it also copies the
 * selection as the Copy command does. Import converts the library records back, shows the target
 * page and places them as one group. When a window shows that page, it goes through the window,
 * reloading its state and redrawing; otherwise it goes through a page state of its own.
 */
#include "synoptic/fenetres/bibliotheque_page_ima.h"

#include <memory>

#include "enregistrements/objet_bim.h"
#include "shell/bibliotheque/symboles_bim.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/contenus_bibliotheque.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/edition/pose_objets.h"
#include "synoptic/fenetres/commandes_objets_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/objets/catalogue_objets.h"
#include "synoptic/objets/copies_travail.h"
#include "synoptic/objets/liste_objets.h"

namespace {

// Types up to 60 are not drawn objects (frames, placeholders): a library leaves them out.
constexpr int16_t dernier_type_non_dessine = 60;

page_ima* page_ouverte() {
  // A window is used only when the synoptic view's status is 1 and its widget is a page_ima.
  if (!fenetre_principale || fenetre_principale->vues_ouvertes[vue_synoptique] != 1) return nullptr;
  return dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
}

issue_export exporte(bibliotheque& b) {
  page_ima* page = page_ouverte();
  if (!page || !projet().bloc) return issue_export::rien_selectionne;
  etat_page& e = page->rendu().etat;
  const int n = compte_objets(e, projet().bloc);
  std::vector<objet_bim_octets> objets;
  bool selection = false;
  for (int i = 0; i < n; ++i) {
    const objet_graphique& o = objet_bloc(projet().bloc, e.page, i);
    // Only mark 1 exports; a selection holding only frames still counts as a selection, so the
    // library gets an empty list.
    if (e.marques[i] != 1 || o.type_objet() == objet_graphique::type_reserve) continue;
    selection = true;
    if (o.type_objet() <= dernier_type_non_dessine) continue;
    objet_graphique copie = o;
    // The group number is cleared so that exported objects carry no group of this page.
    copie.groupe(0);
    objet_bim_octets bim;
    objet_v8_vers_v7(copie, bim.data());
    objets.push_back(bim);
  }
  if (!selection) {
    message_journal("No object selected", "", NOTE);
    return issue_export::rien_selectionne;
  }
  // As Copy: the exported objects can be pasted at once.
  copie_objets(*page);
  // ajoute_objets failing is reported as too many variables.
  return ajoute_objets(b, objets) ? issue_export::ajoutee : issue_export::trop_de_variables;
}

void importe(const bibliotheque& b, int cible) {
  if (!projet().bloc || cible < 0 || cible >= nombre_pages_synoptique) return;
  std::vector<objet_graphique> objets;
  for (const objet_bim_octets& bim : b.objets) {
    objet_graphique o{};
    objet_v7_vers_v8(bim.data(), o);
    objets.push_back(o);
  }
  const char* groupe = langue_edition_objets() == langue_objets::francais ? "Groupe" : "Group";
  // The target page is shown first, so that the window found next may already be showing it.
  if (fenetre_principale) fenetre_principale->affiche_vue(vue_page_synoptique(cible));
  page_ima* page = page_ouverte();
  if (page && page->rendu().etat.page == cible) {
    etat_page& e = page->rendu().etat;
    charge_page_ima(e, projet().bloc, false, projet().etat.load());
    pose_objets(e, projet().bloc, objets, groupe);
    retrace_page(page->rendu(), true);
    page->update();
    return;
  }
  // No window to show the page: the objects go into the project all the same.
  auto e = std::make_unique<etat_page>();
  e->page = cible;
  pose_objets(*e, projet().bloc, objets, groupe);
}

}  // namespace

void enregistre_bibliotheque_page_ima() {
  // The second entry gives the open window's page index, or -1 when no page window is open.
  enregistre_piece(FENETRE_OBJETS, {exporte,
                                    [] {
                                      page_ima* page = page_ouverte();
                                      return page ? page->rendu().etat.page : -1;
                                    },
                                    {},
                                    importe});
}
