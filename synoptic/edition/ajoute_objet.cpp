/*
 * Adds and removes objects on the shown page, keeping the block, the page's copies, the selection
 * marks and the project's per-page count in step. Both functions recount the page from the block
 * first.
 */
#include "synoptic/edition/ajoute_objet.h"

#include <cstring>

#include "shell/projet/projet_ouvert.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"

int ajoute_objet(etat_page& e, uint8_t* bloc, const objet_graphique& objet) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return -1;
  // The recount makes nb_objets the index of the first free slot.
  compte_objets(e, bloc);
  if (page_pleine(e)) return -1;
  const int c = e.nb_objets;
  std::memcpy(objet_bloc(bloc, e.page, c).octets, objet.octets, objet_graphique::taille);
  // The record is also kept in the page's copies at the same index.
  std::memcpy(e.copies[c].octets, objet.octets, objet_graphique::taille);
  for (int32_t& m : e.marques) m = 0;
  e.marques[c] = 1;
  e.nb_selection = 1;
  e.nb_objets = c + 1;
  projet().nb_objets_page[e.page] = static_cast<int16_t>(e.nb_objets);
  return c;
}

int supprime_selection(etat_page& e, uint8_t* bloc, const contexte_3d& slots_3d) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return 0;
  compte_objets(e, bloc);
  int n = 0;
  for (int i = 0; i < e.nb_objets; ++i) {
    if (e.marques[i] == 0) continue;
    // Each selected object is tagged with group -1; one compaction pass then handles them all.
    objet_bloc(bloc, e.page, i).groupe(-1);
    ++n;
  }
  if (n == 0) return 0;
  compacte_objets(e, bloc, slots_3d);
  for (int32_t& m : e.marques) m = 0;
  e.nb_selection = 0;
  // The recount after compaction gives the new count stored in the project.
  compte_objets(e, bloc);
  projet().nb_objets_page[e.page] = static_cast<int16_t>(e.nb_objets);
  return n;
}
