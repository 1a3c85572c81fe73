/*
 * Carries out the page window's appearance commands while editing: object colours, page
 * background, line and fill style, font, grid, an animation colour, and a copy of the page to the
 * clipboard. enregistre_commandes_sorties ties six of them to their command ids. The chooser
 * commands start from current values and open the chooser. They then check again that the page is
 * still being edited before writing to the page state and the project block, and they redraw the
 * whole page.
 */
#include "synoptic/fenetres/sorties_page.h"

#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/edition/apparence_objets.h"
#include "synoptic/edition/touches_page.h"
#include "synoptic/fenetres/choix_page.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/souris_page_edition.h"

void couleurs_objets(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  const objet_graphique* o = premier_selectionne(e, projet().bloc);
  // With no selected object, the chooser starts from the page's default line and fill colours.
  uint32_t trait = o ? o->couleur_trait() : e.couleur_trait_defaut, fond = o ? o->couleur_fond() : e.couleur_fond_defaut;
  uint32_t changements = 0;
  // If the chooser is cancelled, reports no change, or the page has left edit mode by the time it
  // returns, nothing is applied and nothing is redrawn.
  if (choisit_couleurs_page(page, trait, fond, true, changements) != 1 || !changements || !en_edition(page)) return;
  applique_couleurs(e, projet().bloc, trait, fond, changements);
  retrace_page_entiere(page);
}

void choix_couleur_page(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  uint32_t couleur = e.couleur_page, inutile = 0, changements = 0;
  // Uses the one-colour form of the chooser, so the second colour goes unused. The colour is
  // written both to the page state and to the project's colours for this page.
  if (choisit_couleurs_page(page, couleur, inutile, false, changements) == 1 && en_edition(page)) {
    e.couleur_page = couleur;
    couleurs_des_pages(projet().bloc).fond(e.page, couleur);
  }
  // The page is repainted and redrawn even when the chooser was cancelled.
  page.update();
  retrace_page_entiere(page);
}

void style_objets(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  const objet_graphique* o = premier_selectionne(e, projet().bloc);
  int16_t epaisseur = o ? o->epaisseur() : e.epaisseur_defaut;
  int16_t style_trait = o ? o->style_trait() : e.style_trait_defaut;
  int16_t style_fond = o ? o->style_fond() : e.style_fond_defaut;
  const uint32_t trait = o ? o->couleur_trait() : e.couleur_trait_defaut;
  const uint32_t fond = o ? o->couleur_fond() : e.couleur_fond_defaut;
  uint32_t changements = 0;
  // The chooser gets the page background together with the current colours; the change flags tell
  // applique_style which settings to write.
  if (choisit_style_page(page, e.couleur_page, trait, fond, epaisseur, style_trait, style_fond, changements) != 1 ||
      !changements || !en_edition(page))
    return;
  applique_style(e, projet().bloc, epaisseur, style_trait, style_fond, changements);
  retrace_page_entiere(page);
}

void police_objets(page_ima& page) {
  if (!commande_edition(page)) return;
  etat_page& e = page.rendu().etat;
  const objet_graphique* o = premier_selectionne(e, projet().bloc, true);
  // The font word starts as the object's font, or else the project's default object font. The mask
  // starts at 0xFFFF and is passed to applique_police as the chooser leaves it.
  uint16_t mot = static_cast<uint16_t>(o ? o->police() : entete(projet().bloc).police_objets()), masque = 0xFFFF;
  if (choisit_police_page(page, mot, masque) != 1 || !en_edition(page)) return;
  applique_police(e, projet().bloc, mot, masque);
  retrace_page_entiere(page);
}

void grille_page(page_ima& page) {
  if (!commande_edition(page)) return;
  rendu_page& r = page.rendu();
  uint32_t couleur = r.couleur_grille;
  // Packs the magnetism step into the high byte and the grid step into the low byte: steps 5 and
  // 10 give 0x050A.
  uint16_t mot = static_cast<uint16_t>((r.pas_magnetisme & 0xFF) << 8 | (r.pas_grille & 0xFF));
  int drapeaux = (r.grille_visible ? couleurs_pages::grille_visible : 0) | (r.magnetisme ? couleurs_pages::grille_magnetique : 0);
  if (choisit_grille_page(page, couleur, r.etat.couleur_page, mot, drapeaux) == 1 && en_edition(page)) {
    couleurs_pages& c = couleurs_des_pages(projet().bloc);
    c.grille(couleur);
    c.pas_grille(static_cast<int16_t>(mot));
    c.options_grille(static_cast<int16_t>(drapeaux));
    r.couleur_grille = couleur;
    // The whole word is stored in the project, then split back into the two steps the same way for
    // the render state.
    r.pas_grille = static_cast<int16_t>(mot & 0xFF);
    r.pas_magnetisme = static_cast<int16_t>(mot >> 8);
    r.grille_visible = (drapeaux & couleurs_pages::grille_visible) != 0;
    r.magnetisme = (drapeaux & couleurs_pages::grille_magnetique) != 0;
  }
  retrace_page_entiere(page);
}

void couleur_animation_page(page_ima& page, int k) {
  if (!commande_edition(page)) return;
  // Starts from the palette's white; k tells couleurs_animation which animation colour to set.
  uint32_t couleur = programme().palette[WHITE], inutile = 0, changements = 0;
  if (choisit_couleurs_page(page, couleur, inutile, false, changements) != 1 || !en_edition(page)) return;
  couleurs_animation(page.rendu().etat, projet().bloc, k, couleur);
  retrace_page_entiere(page);
}

void capture_page(page_ima& page) {
  if (!commande_edition(page)) return;
  rendu_page& r = page.rendu();
  // An empty extent copies nothing and logs nothing.
  if (r.etendue[0] == 0 || r.etendue[1] == 0) return;
  bool fait = false;
  {
    platform::BackBuffer::Pass passe(*r.tampon, std::chrono::milliseconds(2000));
    // A drawing lock not obtained within two seconds counts as a failed copy and is logged as an
    // error.
    fait = passe && r.graphique.page_to_clipboard(r.etendue[0], r.etendue[1]);
  }
  if (fait) journal_page("GDI", "Graphics saved to Clipboard", CONFIRMATION);
  else journal_page("GDI", "Saving to Clipboard error", ERREUR);
}

void enregistre_commandes_sorties() {
  enregistre_commande_page(CM_PAGE_OBJETS_COULEURS, couleurs_objets);
  enregistre_commande_page(CM_PAGE_FOND, choix_couleur_page);
  enregistre_commande_page(CM_PAGE_STYLE, style_objets);
  enregistre_commande_page(CM_PAGE_POLICE, police_objets);
  enregistre_commande_page(CM_PAGE_GRILLE, grille_page);
  enregistre_commande_page(CM_PAGE_CAPTURER, capture_page);
}
