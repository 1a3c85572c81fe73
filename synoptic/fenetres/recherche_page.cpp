/*
 * Implements Search, Next and Clean for the page. The search text is kept in a file-wide string,
 * so it is shared by every page window. A found object becomes the only selection, possibly after
 * a page change; its corners are journaled, it blinks through clignote, and an undo snapshot is
 * taken. enregistre_commandes_recherche puts the three commands in the command table that
 * EvCommandEnable and EvCommand consult.
 */
#include "synoptic/fenetres/recherche_page.h"

#include <cstdio>
#include <string>

#include "platform/qt/message_box.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/edition/nettoie_page.h"
#include "synoptic/edition/recherche_objet.h"
#include "synoptic/fenetres/avertit_page_pleine.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/souris_page_edition.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/copies_travail.h"
#include "synoptic/objets/liste_objets.h"

namespace {

constexpr int longueur_recherche = 28;
// Six toggles every 500 ms, so the blinking lasts 3 s and ends with the mark back at 1.
constexpr int pas_clignotement = 6, periode_clignotement = 500;

// Kept from one search to the next.
std::string texte_cherche;

}  // namespace

void cherche_objet_page(page_ima& page, int commande) {
  if (!commande_edition(page)) return;
  // Search always prompts. Next prompts only when no text has been searched yet. numero_cherche is
  // reset before the prompt, so a cancelled prompt leaves it at -1 while the old text is kept.
  if (commande == CM_PAGE_CHERCHER || texte_cherche.empty()) {
    page.numero_cherche = -1;
    char texte[longueur_recherche + 1] = {};
    std::snprintf(texte, sizeof texte, "%s", texte_cherche.c_str());
    if (saisie_page(page, "Search a string", texte, sizeof texte, true) != 1 || !en_edition(page) || !*texte)
      return;
    texte_cherche = texte;
    page.numero_cherche = numero_cherche_de(texte_cherche);
  }
  rendu_page& r = page.rendu();
  etat_page& e = r.etat;
  const int n = compte_objets(e, projet().bloc);
  int precedent = -1;
  // Clears every mark equal to 1. Because the loop runs downward, precedent ends at the lowest
  // such index: with marks 1 at 3 and 7, both are cleared and Next starts at 4.
  for (int i = n - 1; i >= 0; --i) {
    if (e.marques[i] != 1) continue;
    e.marques[i] = 0;
    precedent = i;
  }
  // With nothing selected, Next starts at the first object.
  const int depart = commande == CM_PAGE_CHERCHER ? 0 : precedent + 1;
  const objet_trouve t = cherche_objet(projet().bloc, e.page, depart, texte_cherche, page.numero_cherche);
  if (t.page_pleine_comptee) avertit_page_pleine(&page);
  if (t) {
    // A hit on another page switches the page and loads it before marking the object.
    if (t.page != e.page) {
      e.page = t.page;
      charge_page_ima(e, projet().bloc, false, projet().etat.load());
    }
    e.marques[t.indice] = 1;
    e.nb_selection = 1;
    const objet_graphique& o = objet_bloc(projet().bloc, t.page, t.indice);
    char ligne[96];
    std::snprintf(ligne, sizeof ligne, "Trouvé a(%d,%d) b(%d,%d)", o.xa(), o.ya(), o.xb(), o.yb());
    message_journal(ligne, "", AVIS);
    page.clignotements = pas_clignotement;
    page.timers().arm(timer_clignotement, periode_clignotement);
    e.annulation_armee = true;
    empile_annulation(e, projet().bloc);
  } else {
    // With no hit, only the lowest previous selection comes back, as the single selected object.
    if (precedent >= 0) {
      e.marques[precedent] = 1;
      e.nb_selection = 1;
    }
    journal_page("Unfind object...", "", AVIS);
  }
  retrace_page_entiere(page);
}

void nettoie_page_ima(page_ima& page) {
  if (!commande_edition(page)) return;
  textes_nettoyage t;
  // Each of the five texts is translated in place, using its current value as the key.
  for (std::string* s : {&t.nettoyage, &t.nombre, &t.supprime, &t.deplace, &t.animation})
    *s = texte_page(s->c_str()).toStdString();
  const QString question = texte_page("Wrong animation - Clear variable ?");
  // The callback shows a Yes/No box and returns true only for Yes.
  nettoie_page(page.rendu().etat, projet().bloc, slots_page(page), t, [&](const std::string& texte) {
    return platform::message_box(&page, QString::fromStdString(texte), question,
                                 platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
  });
  // Paint compacts again and redraws the page.
  page.surface()->update();
  retrace_page_entiere(page);
}

// Until this runs, the three ids have no table entry, so EvCommandEnable reports them disabled.
void enregistre_commandes_recherche() {
  enregistre_commande_page(CM_PAGE_CHERCHER, [](page_ima& p) { cherche_objet_page(p, CM_PAGE_CHERCHER); });
  enregistre_commande_page(CM_PAGE_SUIVANT, [](page_ima& p) { cherche_objet_page(p, CM_PAGE_SUIVANT); });
  enregistre_commande_page(CM_PAGE_NETTOYER, nettoie_page_ima);
}
