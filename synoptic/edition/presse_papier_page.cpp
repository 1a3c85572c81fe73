/*
 * Copies, cuts and pastes the shown page's objects through e.tampon_copie. Copy fills the staging
 * area with the objects marked 1. Cut copies and then removes every marked object with
 * compacte_objets. Paste reloads the staging area from the checked block and refuses the whole
 * paste if the page lacks room. Each pasted object is written after the last one, with page groups
 * renumbered, variables filtered, corners offset and the object selected. annulation_armee stays
 * set around the undo calls of cut and paste.
 */
#include "synoptic/edition/presse_papier_page.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/objets/annulation.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"

namespace {

constexpr int decalage_collage = 5;

// A corner moved by the paste offset; one at the edge of 32 bits (a foreign block) stays there.
int32_t decale(int32_t v, int32_t d) {
  // The sum is formed in 64 bits and clamped. For example, v = INT32_MAX - 2 with d = 5 gives
  // INT32_MAX instead of wrapping.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} + d, INT32_MIN, INT32_MAX));
}

bool page_valide(const etat_page& e) { return e.page >= 0 && e.page < nombre_pages_synoptique; }

// A plain paste keeps the variables that still have a name here.
void oublie_variables_sans_nom(objet_graphique& o) {
  for (int k = 0; k < objet_graphique::nombre_variables; ++k) {
    operande& v = o.variable(k);
    // Only variable kinds (REEL and below) with a valid index are checked. Constants and keywords
    // are kept.
    if (v.type() <= REEL && indice_valide(v.valeur()) && fiche_projet(v.type(), v.valeur()).symbole().empty())
      v.type(K_VIDE);
  }
}

std::u16string libelle_cadre(const std::string& mot, int n) {
  const std::string t = mot + " " + std::to_string(n);
  return std::u16string(t.begin(), t.end());
}

}  // namespace

int copie_selection(etat_page& e, const uint8_t* bloc) {
  // Clearing every staged type first means entries left over from an earlier, larger copy no
  // longer look like objects.
  for (objet_ima_dyn& t : e.tampon_copie) t.type_objet(0);
  if (!bloc || !page_valide(e)) return 0;
  const int c = compte_objets(e, bloc);
  int n = 0;
  for (int i = 0; i < c; ++i) {
    const objet_graphique& o = objet_bloc(const_cast<uint8_t*>(bloc), e.page, i);
    if (e.marques[i] != 1 || o.type_objet() == objet_graphique::type_reserve) continue;
    objet_ima_dyn& t = e.tampon_copie[n++];
    // The staged entry is larger than the stored object, so it is zeroed before the stored bytes
    // are copied in.
    std::memset(t.octets, 0, sizeof t.octets);
    std::memcpy(t.octets, o.octets, objet_graphique::taille);
  }
  return n;
}

std::span<const objet_ima_dyn> selection_copiee(const etat_page& e, int n) {
  // n is clamped to 0..objets_par_page, so a negative or oversized count still gives a span inside
  // the staging area.
  return {e.tampon_copie, static_cast<size_t>(std::clamp(n, 0, objets_par_page))};
}

int coupe_selection(etat_page& e, uint8_t* bloc, const contexte_3d& slots_3d) {
  // The copy runs first, even on an invalid page, so the staging area is always reset.
  const int n = copie_selection(e, bloc);
  if (!bloc || !page_valide(e)) return 0;
  const int c = compte_objets(e, bloc);
  // Selected placeholders are not copied but go with the cut all the same.
  bool marque = false;
  for (int i = 0; i < c; ++i) marque |= e.marques[i] != 0;
  if (!marque) return 0;
  e.annulation_armee = true;
  for (int i = 0; i < c; ++i) {
    if (e.marques[i] == 0) continue;
    // Each marked object passes through empile_annulation while annulation_armee is set, before it
    // is deselected and marked for removal.
    empile_annulation(e, bloc);
    e.marques[i] = 0;
    objet_bloc(bloc, e.page, i).groupe(-1);
  }
  e.annulation_armee = false;
  compacte_objets(e, bloc, slots_3d);
  return n;
}

resultat_collage colle_objets(etat_page& e, uint8_t* bloc, const objets_colles& source, const reglage_collage& r) {
  resultat_collage resultat;
  if (!bloc || !page_valide(e)) return resultat;
  const int p = e.page;
  e.annulation_armee = true;
  for (objet_ima_dyn& t : e.tampon_copie) t.type_objet(0);
  const int d = static_cast<int>(std::min<size_t>(source.objets.size(), objets_par_page));
  for (int k = 0; k < d; ++k) e.tampon_copie[k] = source.objets[static_cast<size_t>(k)];
  // A block without a terminator counts as coming from this page. It therefore gets the 5-pixel
  // offset, so the paste does not land exactly on the originals.
  const int page_source = source.page_source < 0 ? p : source.page_source;
  const int32_t decalage = page_source == p ? decalage_collage : 0;

  const int c = compte_objets(e, bloc);
  // A refused paste has already replaced the staging area, but the page is unchanged.
  if (c + d > limite_objets) {
    e.annulation_armee = false;
    resultat.issue = issue_collage::trop_d_objets;
    return resultat;
  }
  // The groups the page carries before the paste are renumbered in the pasted
  // objects; a new number is free on the page and in the whole block, so that a
  // pasted group never merges with another.
  bool sur_page[128] = {}, pris[128] = {};
  for (int i = 0; i < c; ++i) {
    const int g = objet_bloc(bloc, p, i).groupe();
    if (g > 0 && g < 128) sur_page[g] = pris[g] = true;
  }
  for (int k = 0; k < d; ++k) {
    const int g = e.tampon_copie[k].groupe();
    if (g > 0 && g < 128) pris[g] = true;
  }
  // The map gives a group's members and its frame the same new number, whatever order they come
  // in.
  std::map<int, int> nouveaux;
  for (int32_t& m : e.marques) m = 0;
  e.nb_selection = 0;

  int s = c;
  for (int k = 0; k < d; ++k) {
    empile_annulation(e, bloc);
    objet_graphique o;
    std::memcpy(o.octets, e.tampon_copie[k].octets, objet_graphique::taille);
    const int g = o.groupe();
    if (g > 0 && g < 128 && sur_page[g]) {
      auto it = nouveaux.find(g);
      if (it == nouveaux.end()) {
        int n = 0;
        for (int x = 1; x < 128 && n == 0; ++x)
          if (!pris[x]) n = x;
        if (n) pris[n] = true;
        // When no number is free, the group is mapped to 0, so its members are pasted ungrouped.
        it = nouveaux.emplace(g, n).first;
      }
      o.groupe(static_cast<int16_t>(it->second));
      if (o.type_objet() == objet_graphique::type_cadre_groupe) {
        // Every number is taken: the members come without a group, so without a frame.
        if (it->second == 0) continue;
        o.libelle(libelle_cadre(r.mot_groupe, it->second));
      }
    }
    // Placeholders are pasted but not selected.
    if (o.type_objet() != objet_graphique::type_reserve) {
      e.marques[s] = 1;
      ++e.nb_selection;
    }
    if (r.sans_variables) operandes_defaut_objet(o);
    else oublie_variables_sans_nom(o);
    o.xa(decale(o.xa(), decalage));
    o.ya(decale(o.ya(), decalage));
    o.xb(decale(o.xb(), decalage));
    o.yb(decale(o.yb(), decalage));
    std::memcpy(objet_bloc(bloc, p, s).octets, o.octets, objet_graphique::taille);
    std::memcpy(e.copies[s].octets, o.octets, objet_graphique::taille);
    // nb_objets follows each write, so lance_objet3d sees the new object counted.
    e.nb_objets = ++s;
    if (o.type_objet() == objet_graphique::type_obj3d && r.lance_objet3d) r.lance_objet3d(p, s - 1);
  }
  projet().nb_objets_page[p] = static_cast<int16_t>(s);
  e.annulation_armee = false;
  resultat.premier = c;
  resultat.nombre = s - c;
  return resultat;
}
