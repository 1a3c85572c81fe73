/*
 * Applies colour, style and font changes to the selected objects of the shown page, or, when none
 * qualifies, to the defaults kept for the page. Changes to objects go through pour_selection,
 * which calls empile_annulation before each change while annulation_armee is set and returns how
 * many objects changed. Font changes pass over images, GIFs and 3D objects, both when looking for
 * a selection and when applying.
 */
#include "synoptic/edition/apparence_objets.h"

#include <algorithm>

#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/types_objets.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/etat_page.h"

namespace {

// The clamp keeps the loops within the page's slots even when nb_objets is out of range.
int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }
bool page_valide(const etat_page& e) { return e.page >= 0 && e.page < nombre_pages_synoptique; }
bool police_autre(int type) { return type == OBJ_IMAGE || type == OBJ_GIF || type == objet_graphique::type_obj3d; }

// Every selected object (that qualifies) changed after one snapshot; their count.
template <class F>
int pour_selection(etat_page& e, uint8_t* bloc, bool police, F change) {
  int n = 0;
  e.annulation_armee = true;
  for (int i = 0; i < nombre(e); ++i) {
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    // Only a mark of exactly 1 counts as selected.
    if (e.marques[i] != 1 || (police && police_autre(o.type_objet()))) continue;
    empile_annulation(e, bloc);
    change(o);
    ++n;
  }
  e.annulation_armee = false;
  return n;
}

// Keeps the bits of ancien inside masque and sets those of mot. ancien 0x1234, masque 0xFF00, mot
// 0x0005 give 0x1205.
uint16_t melange(uint16_t ancien, uint16_t mot, uint16_t masque) { return static_cast<uint16_t>((ancien & masque) | mot); }

}  // namespace

const objet_graphique* premier_selectionne(const etat_page& e, const uint8_t* bloc, bool police) {
  if (!bloc || !page_valide(e)) return nullptr;
  for (int i = 0; i < nombre(e); ++i) {
    const objet_graphique& o = objet_bloc(const_cast<uint8_t*>(bloc), e.page, i);
    if (e.marques[i] == 1 && !(police && police_autre(o.type_objet()))) return &o;
  }
  return nullptr;
}

int applique_couleurs(etat_page& e, uint8_t* bloc, uint32_t trait, uint32_t fond, uint32_t changements) {
  if (!bloc || !page_valide(e) || changements == 0) return 0;
  // With no selection the colours become the page defaults, both in the state and in the block,
  // and 0 objects are reported changed.
  if (!premier_selectionne(e, bloc)) {
    e.couleur_trait_defaut = trait;
    e.couleur_fond_defaut = fond;
    couleurs_des_pages(bloc).trait(trait);
    couleurs_des_pages(bloc).remplissage(fond);
    return 0;
  }
  return pour_selection(e, bloc, false, [&](objet_graphique& o) {
    // Each bit of changements picks one field, so a field whose bit is clear keeps its value.
    if (changements & change_trait) o.couleur_trait(trait);
    if (changements & change_fond) o.couleur_fond(fond);
  });
}

int applique_style(etat_page& e, uint8_t* bloc, int16_t epaisseur, int16_t style_trait, int16_t style_fond,
                   uint32_t changements) {
  if (!bloc || !page_valide(e) || changements == 0) return 0;
  if (!premier_selectionne(e, bloc)) {
    e.epaisseur_defaut = epaisseur;
    e.style_trait_defaut = style_trait;
    e.style_fond_defaut = style_fond;
    return 0;
  }
  return pour_selection(e, bloc, false, [&](objet_graphique& o) {
    if (changements & change_epaisseur) o.epaisseur(epaisseur);
    if (changements & change_style_trait) o.style_trait(style_trait);
    if (changements & change_style_fond) o.style_fond(style_fond);
  });
}

int applique_police(etat_page& e, uint8_t* bloc, uint16_t mot, uint16_t masque) {
  if (!bloc || !page_valide(e)) return 0;
  // A selection made only of images, GIFs or 3D objects counts as none here, so the default font
  // is changed instead.
  if (!premier_selectionne(e, bloc, true)) {
    // The merged default is written back to the block's header.
    e.police_defaut = static_cast<int16_t>(melange(static_cast<uint16_t>(e.police_defaut), mot, masque));
    entete(bloc).police_objets(e.police_defaut);
    return 0;
  }
  return pour_selection(e, bloc, true, [&](objet_graphique& o) {
    o.police(static_cast<int16_t>(melange(static_cast<uint16_t>(o.police()), mot, masque)));
  });
}
