/*
 * Opens the properties dialog for each eligible selected object, from the highest index down,
 * always on a copy of its record. An accepted copy replaces the stored record after an undo
 * snapshot, and the page is redrawn. A cancel, or leaving the edit state, ends the loop.
 * renseigne_objet uses the hook in liaisons_page_ima when one is set, and the built-in dialog
 * otherwise.
 */
#include "synoptic/fenetres/proprietes_page.h"

#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/commandes_edition.h"
#include "synoptic/fenetres/lance_objet3d.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/renseigne_obj.h"
#include "synoptic/fenetres/souris_page_edition.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/liste_objets.h"
#include "enregistrements/types_objets.h"

int renseigne_objet(page_ima& page, objet_graphique& objet, int page_objet, int indice) {
  const uint32_t couleur = page.rendu().etat.couleur_page;
  if (liaisons_page_ima().proprietes) return liaisons_page_ima().proprietes(&page, objet, page_objet, indice, couleur);
  renseigne_obj dialogue(&page, &objet, page_objet, indice, couleur);
  // While it runs the page window neither closes nor changes its page.
  page.proprietes_ouvertes = &dialogue;
  const int resultat = dialogue.Execute();
  // The pointer is cleared as soon as Execute returns, so the window is held only while the dialog
  // is open.
  page.proprietes_ouvertes = nullptr;
  return resultat;
}

void proprietes_objet(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  const int c = compte_objets(e, projet().bloc);
  const int p = e.page;
  bool ouvert = false;
  // The flag stays armed for the whole loop and is cleared after it.
  e.annulation_armee = true;
  for (int i = c - 1; i >= 0; --i) {
    const objet_graphique& stocke = objet_bloc(projet().bloc, p, i);
    const int t = stocke.type_objet();
    // Skips unmarked objects, and types at or below type_cache other than the group frame.
    if (e.marques[i] == 0 || (t != objet_graphique::type_cadre_groupe && t <= objet_graphique::type_cache)) continue;
    ouvert = true;
    objet_graphique travail = stocke;
    // A cancel, or a page no longer in edit mode, returns focus to the page and stops. Objects
    // with lower indexes are then not offered.
    if (renseigne_objet(page, travail, p, i) != 1 || !en_edition(page)) {
      page.setFocus();
      break;
    }
    empile_annulation(e, projet().bloc);
    // A tilting conveyor's product layers that are not the page colour follow the product colour.
    if (travail.type_objet() == OBJ_CONVEYOR_TETA)
      for (int k = 1; k < objet_graphique::nombre_couleurs; ++k)
        if (travail.couleur(k) != e.couleur_page) travail.couleur(k, travail.couleur(0));
    // Another model file: the old model's viewer ends and one starts on the new.
    const bool autre_modele =
        travail.type_objet() == objet_graphique::type_obj3d && travail.libelle() != stocke.libelle();
    objet_bloc(projet().bloc, p, i) = travail;
    if (autre_modele) {
      libere_slots_3d(slots_page(page), p, i);
      arrete_visionneuses_rendues();
      lance_3d_page(p, i);
    }
    retrace_page_entiere(page);
  }
  e.annulation_armee = false;
  // ouvert is set before the dialog opens, so cancelling an object's dialog still does not fall
  // through to creating one.
  if (!ouvert) cree_objet(page);
}
