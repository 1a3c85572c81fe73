#include "synoptic/edition/change_type.h"

#include <algorithm>

#include "synoptic/objets/etat_page.h"
#include "enregistrements/types_objets.h"

namespace {

int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }

}  // namespace

int nombre_selectionnes(const etat_page& e) {
  int n = 0;
  for (int i = 0; i < nombre(e); ++i) n += e.marques[i] == 1;
  return n;
}

std::vector<int> change_type_selection(etat_page& e, uint8_t* bloc, const objet_graphique& choisi) {
  std::vector<int> refuses;
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return refuses;
  for (int i = 0; i < nombre(e); ++i) {
    if (e.marques[i] != 1) continue;
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    if (o.type_objet() <= OBJ_CACHE) continue;
    if (o.type_objet() / 100 != choisi.type_objet() / 100) {
      refuses.push_back(i);
      continue;
    }
    o.type_objet(choisi.type_objet());
    o.libelle(choisi.libelle());
  }
  return refuses;
}
