#include "synoptic/objets/annulation.h"

#include <cstring>
#include <vector>

#include "shell/projet/projet_ouvert.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"

void empile_annulation(etat_page& etat, const uint8_t* bloc) {
  if (!etat.annulation_armee) return;
  etat.annulation_armee = false;
  etat.cumul_fleches[0] = etat.cumul_fleches[1] = 0;
  if (!bloc || etat.page < 0 || etat.page >= nombre_pages_synoptique) return;
  etat.annulation_recente = (etat.annulation_recente + 1) % nombre_annulations;
  etat.annulation_reference = etat.annulation_recente;
  etat.pages_annulation[etat.annulation_recente] = etat.page;
  std::memcpy(etat.annulations[etat.annulation_recente],
              adresse_objet(const_cast<uint8_t*>(bloc), etat.page, 0), taille_page_objets);
}

int annule(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d,
           const std::function<void(int page, int objet)>& relance) {
  const int r = etat.annulation_recente;
  if (!bloc || r < 0 || r >= nombre_annulations) return -1;
  const int page = etat.pages_annulation[r];
  if (page < 0 || page >= nombre_pages_synoptique) return -1;
  // The marks of another page mean nothing on the restored one.
  if (page != etat.page) {
    for (int32_t& m : etat.marques) m = 0;
    etat.nb_selection = 0;
  }
  etat.page = page;
  // The page as it stands tells which object each 3D slot serves now.
  uint8_t* objets = adresse_objet(bloc, page, 0);
  const std::vector<uint8_t> avant(objets, objets + taille_page_objets);
  std::memcpy(objets, etat.annulations[r], taille_page_objets);
  etat.pages_annulation[r] = -1;
  etat.annulation_recente = (r + nombre_annulations - 1) % nombre_annulations;
  // The count of the restored page, not the one the page had before the undo.
  projet().nb_objets_page[page] = static_cast<int16_t>(compte_objets(etat, bloc));
  for (int i : accorde_slots_3d(slots_3d, bloc, page, avant.data()))
    if (relance) relance(page, i);
  return page;
}
