#include "synoptic/objets/annulation.h"

#include <cstring>

#include "synoptic/objets/etat_page.h"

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
