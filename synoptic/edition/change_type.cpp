/*
 * Changes each selected object on the shown page to the chosen record's type, refusing objects
 * whose type hundreds differ. For each accepted object it copies the type and label. It resets or
 * restores the font word when the object moves into or out of the picture, GIF or 3D types. A
 * picture takes its known size from point A. A new 3D viewer is asked for before old slots are
 * released.
 */
#include "synoptic/edition/change_type.h"

#include <algorithm>

#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"
#include "enregistrements/types_objets.h"

namespace {

int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }

// The types whose font word is an image-cache entry or a 3D slot.
bool mot_image_ou_3d(int16_t type) {
  return type == OBJ_IMAGE || type == OBJ_GIF || type == objet_graphique::type_obj3d;
}

}  // namespace

int nombre_selectionnes(const etat_page& e) {
  int n = 0;
  for (int i = 0; i < nombre(e); ++i) n += e.marques[i] == 1;
  return n;
}

std::vector<int> change_type_selection(etat_page& e, uint8_t* bloc, const objet_graphique& choisi,
                                       const contexte_3d& slots_3d, const suite_change_type& suite) {
  std::vector<int> refuses;
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return refuses;
  const int16_t type = choisi.type_objet();
  for (int i = 0; i < nombre(e); ++i) {
    if (e.marques[i] != 1) continue;
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    const int16_t ancien = o.type_objet();
    // Types at or below OBJ_CACHE are passed over silently: they are neither changed nor reported
    // as refused.
    if (ancien <= OBJ_CACHE) continue;
    // Integer division compares families: 1402 and 1405 both give 14 and pass, while 1402 and 1501
    // give 14 and 15 and are refused.
    if (ancien / 100 != type / 100) {
      refuses.push_back(i);
      continue;
    }
    o.type_objet(type);
    o.libelle(choisi.libelle());
    // Moving between two ordinary types keeps the object's own font word.
    if (mot_image_ou_3d(type)) o.police(-1);
    else if (mot_image_ou_3d(ancien)) o.police(choisi.police());
    if ((type == OBJ_IMAGE || type == OBJ_GIF) && suite.taille) {
      o.xb(o.xa() + suite.taille->largeur);
      o.yb(o.ya() + suite.taille->hauteur);
    }
    // The new viewer first: its slot cannot be the old one, whose viewer then
    // sees it free and ends.
    const bool objet_3d = type == objet_graphique::type_obj3d;
    if (objet_3d && suite.lance_3d) suite.lance_3d(e.page, i);
    // The font word is passed as the slot to keep only when the object became 3D; otherwise -1
    // keeps none.
    libere_slots_3d(slots_3d, e.page, i, objet_3d ? o.police() : -1);
  }
  return refuses;
}
