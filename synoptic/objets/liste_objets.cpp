/*
 * Keeps a page's object list in the project block consistent: counting, the page limit, removal of
 * marked objects, and this instance's 3D slots, which follow objects as they move or vanish. Slots
 * live in the mapped 3D block, read through fiche_3d, and an OBJ3D object's slot number is held in
 * its police field. compacte_objets shifts records, working copies and marks together and moves or
 * releases slots as it goes. accorde_slots_3d reconciles the slots after an undo has rewritten a
 * page.
 */
#include "synoptic/objets/liste_objets.h"

#include <cstring>

#include "shared/fiche_3d.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/objets/etat_page.h"

namespace {

bool page_valide(int page) { return page >= 0 && page < nombre_pages_synoptique; }

const objet_graphique& objet_lu(const uint8_t* bloc, int page, int i) {
  return *reinterpret_cast<const objet_graphique*>(adresse_objet(const_cast<uint8_t*>(bloc), page, i));
}

bool a_retirer(const objet_graphique& o) {
  // A negative group, or a negative type other than type_reserve, marks the object for removal.
  return o.groupe() < 0 || (o.type_objet() < 0 && o.type_objet() != objet_graphique::type_reserve);
}

// A moved 3D object takes its slot along. The slot number comes from the page,
// so it is checked, and another instance's slot is never touched.
void suit_slot_3d(const contexte_3d& c3d, const objet_graphique& o, int nouvel_index) {
  if (!c3d.bloc || o.type_objet() != objet_graphique::type_obj3d || o.police() < 0) return;
  // The slot is taken as police modulo 10, so a stored 13 reads slot 3.
  fiche_3d f = fiche_3d::dans(c3d.bloc, o.police() % 10);
  if (f.proprietaire() == c3d.instance) f.objet(static_cast<int16_t>(nouvel_index));
}

// True when slot n is this instance's for object i of the page.
bool slot_de(const contexte_3d& c3d, int n, int page, int i) {
  // Out-of-range slot numbers are rejected before the block is read.
  if (n < 0 || n >= fiche_3d::nombre) return false;
  const fiche_3d f = fiche_3d::dans(c3d.bloc, n);
  return f.proprietaire() == c3d.instance && f.page() == page && f.objet() == i;
}

}  // namespace

void libere_slots_3d(const contexte_3d& c3d, int page, int objet, int garde) {
  if (!c3d.bloc) return;
  for (int n = 0; n < fiche_3d::nombre; ++n) {
    fiche_3d f = fiche_3d::dans(c3d.bloc, n);
    // garde spares the one slot the object keeps; the default of -1 spares none.
    if (n != garde && f.proprietaire() == c3d.instance && f.page() == page && f.objet() == objet) {
      f.proprietaire(-1);
      f.indicateurs(0);
    }
  }
}

std::vector<int> accorde_slots_3d(const contexte_3d& c3d, const uint8_t* bloc, int page, const uint8_t* avant) {
  std::vector<int> a_relancer;
  // With no 3D block, no page block, no prior records or an invalid page, there is nothing to
  // reconcile and the result is empty.
  if (!c3d.bloc || !bloc || !avant || !page_valide(page)) return a_relancer;
  const auto* avant_objets = reinterpret_cast<const objet_graphique*>(avant);
  for (int i = 0; i < objets_par_page; ++i) {
    const objet_graphique& o = objet_lu(bloc, page, i);
    const objet_graphique& a = avant_objets[i];
    // The object counts as unchanged only when it is OBJ3D before and after, has the same in-range
    // slot number and has the same label, which names the model.
    const bool meme_objet3d = o.type_objet() == objet_graphique::type_obj3d &&
                              a.type_objet() == objet_graphique::type_obj3d && o.police() == a.police() &&
                              o.police() >= 0 && o.police() < fiche_3d::nombre && o.libelle() == a.libelle();
    // The first pass frees every slot of this instance at each index except the one kept by an
    // unchanged object. The second pass can then trust slot_de.
    libere_slots_3d(c3d, page, i, meme_objet3d ? o.police() : -1);
  }
  for (int i = 0; i < objets_par_page; ++i) {
    const objet_graphique& o = objet_lu(bloc, page, i);
    if (o.type_objet() != objet_graphique::type_obj3d || o.police() < 0) continue;
    // Example: index 5 held slot 2 before the undo and now holds another model that also names
    // slot 2; slot 2 was freed above, so slot_de fails and 5 is returned.
    if (!slot_de(c3d, o.police(), page, i)) a_relancer.push_back(i);
  }
  return a_relancer;
}

int compte_objets(const uint8_t* bloc, int page) {
  if (!bloc || !page_valide(page)) return 0;
  // Scanning from the top stops at the highest occupied slot, so gaps below it still count:
  // occupied indices 0 and 4 give 5.
  for (int i = objets_par_page - 1; i >= 0; --i)
    if (objet_lu(bloc, page, i).occupe()) return i + 1;
  return 0;
}

int compte_objets(etat_page& etat, const uint8_t* bloc) {
  etat.nb_objets = compte_objets(bloc, etat.page);
  return etat.nb_objets;
}

bool page_pleine(const etat_page& etat) { return etat.nb_objets >= limite_objets; }

void compacte_objets(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d) {
  const int p = etat.page;
  if (!bloc || !page_valide(p)) return;
  // A count of -1, not yet taken, or one past the page size is recomputed from the block.
  int c = etat.nb_objets;
  if (c < 0 || c > objets_par_page) c = compte_objets(bloc, p);
  // i advances only past kept objects; after a removal, the object shifted into i is tested in
  // turn.
  for (int i = 0; i < c;) {
    objet_graphique& o = objet_bloc(bloc, p, i);
    if (!a_retirer(o)) {
      ++i;
      continue;
    }
    // The removed object's slots are freed before its record is overwritten by the shift.
    if (o.type_objet() == objet_graphique::type_obj3d) libere_slots_3d(slots_3d, p, i);
    for (int j = i; j + 1 < c; ++j) {
      objet_graphique& suivant = objet_bloc(bloc, p, j + 1);
      std::memcpy(objet_bloc(bloc, p, j).octets, suivant.octets, objet_graphique::taille);
      etat.copies[j] = etat.copies[j + 1];
      etat.marques[j] = etat.marques[j + 1];
      // Each shifted 3D object carries its slot to its new index j.
      suit_slot_3d(slots_3d, suivant, j);
    }
    // The vacated last entry is cleared in both the block and the working copy by zeroing group,
    // type and options, and its mark is dropped.
    objet_graphique& dernier = objet_bloc(bloc, p, c - 1);
    objet_graphique& copie = etat.copies[c - 1].stocke();
    for (objet_graphique* x : {&dernier, &copie}) {
      x->groupe(0);
      x->type_objet(0);
      x->options(0);
    }
    etat.marques[c - 1] = 0;
    --c;
    // The project's count follows each removal, e.g. 10 objects with one removed gives 9.
    projet().nb_objets_page[p] = static_cast<int16_t>(c);
  }
  etat.nb_selection = 0;
  compte_objets(etat, bloc);
}

texte_avertissement avertissement_page_pleine(bool francais) {
  // Both language texts embed the limit of 128.
  if (francais) return {"Editeur Graphique", "Limite " + std::to_string(limite_objets) + " Objets sur page atteinte..."};
  return {"Graphic Editor", "The limit of " + std::to_string(limite_objets) + " Objects on this page is reach..."};
}
