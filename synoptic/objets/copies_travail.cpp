/*
 * Builds the working copies the page window draws from out of the stored records of the project
 * block. charge_page_ima reloads all copies of the shown page while editing and may take an undo
 * snapshot. rafraichit_copie resyncs one copy from its record before a redraw and decides whether
 * it is drawn.
 */
#include "synoptic/objets/copies_travail.h"

#include <cstring>

#include "shell/variables/texte_ansi.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/etat_page.h"

void charge_page_ima(etat_page& etat, const uint8_t* bloc, bool avec_annulation, etat_run run) {
  // In the edit state with no block or an out-of-range page, nothing is copied and only the resets
  // at the end run.
  if (run == etat_run::edition && bloc && etat.page >= 0 && etat.page < nombre_pages_synoptique) {
    etat.nb_selection = 0;
    for (int i = 0; i < objets_par_page; ++i) {
      objet_ima_dyn& c = etat.copies[i];
      std::memcpy(c.octets, adresse_objet(const_cast<uint8_t*>(bloc), etat.page, i), objet_graphique::taille);
      etat.marques[i] = 0;
      c.decalage_x(0);
      c.decalage_y(0);
      c.texte(vers_ansi(c.libelle()));
    }
    if (avec_annulation) {
      // Arming just before the call makes empile_annulation take exactly this one snapshot; it
      // disarms the ring itself.
      etat.annulation_armee = true;
      empile_annulation(etat, bloc);
    } else {
      // A type of 0 empties each staging entry.
      for (objet_ima_dyn& t : etat.tampon_copie) t.type_objet(0);
    }
  } else if (run != etat_run::edition) {
    ++etat.demande_retrace;
  }
  // These resets run in every run state, including when nothing was copied.
  etat.cumul_fleches[0] = etat.cumul_fleches[1] = 0;
  etat.operation = 0;
  etat.modificateur = 0;
}

bool rafraichit_copie(objet_ima_dyn& copie, const objet_graphique& stocke, bool developpeur_masque) {
  std::memcpy(copie.octets, stocke.octets, objet_graphique::taille);
  const int16_t options = stocke.options();
  // A developer-only object is skipped only while those are hidden, but the cache bit always
  // skips; e.g. developpeur set with developpeur_masque false is still drawn.
  const bool dessine = !((options & objet_graphique::developpeur) && developpeur_masque) &&
                       !(options & objet_graphique::cache);
  if (dessine) {
    // A drawn copy keeps only the anime and force bits of the stored options.
    copie.options(static_cast<int16_t>(options & (objet_graphique::anime | objet_graphique::force)));
  } else {
    copie.type_objet(objet_graphique::type_cache);
    copie.options(0);
  }
  copie.decalage_x(0);
  copie.decalage_y(0);
  return dessine;
}
