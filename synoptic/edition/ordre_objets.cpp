/*
 * Changes the drawing order of the shown page's objects and selects objects by kind. Foreground
 * and background both first use retire_selection: it copies the selected objects aside, deselects
 * them and removes them with compacte_objets. They are then written back with place, at the end or
 * at the front of the list, and selected again. After this, relance lets each OBJ3D object at a
 * new slot set itself up again, and the project's object count for the page is updated.
 */
#include "synoptic/edition/ordre_objets.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "shared/fiche_3d.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/objets/etat_page.h"
#include "synoptic/objets/liste_objets.h"

namespace {

bool page_valide(const etat_page& e) { return e.page >= 0 && e.page < nombre_pages_synoptique; }

// The selected objects set aside, deselected and marked for removal, then removed.
std::vector<objet_graphique> retire_selection(etat_page& e, uint8_t* bloc, const contexte_3d& slots_3d) {
  std::vector<objet_graphique> mis_de_cote;
  const int c = compte_objets(e, bloc);
  for (int i = 0; i < c; ++i) {
    // Any nonzero mark counts as selected here.
    if (e.marques[i] == 0) continue;
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    mis_de_cote.push_back(o);
    e.marques[i] = 0;
    o.groupe(-1);
    // The working copy is marked too, so that compacte_objets sees the same removal in both
    // arrays.
    e.copies[i].groupe(-1);
  }
  if (!mis_de_cote.empty()) compacte_objets(e, bloc, slots_3d);
  return mis_de_cote;
}

// Writes the object to slot s in both the page block and the working copies, and selects it.
void place(etat_page& e, uint8_t* bloc, int s, const objet_graphique& o) {
  std::memcpy(objet_bloc(bloc, e.page, s).octets, o.octets, objet_graphique::taille);
  std::memcpy(e.copies[s].octets, o.octets, objet_graphique::taille);
  e.marques[s] = 1;
}

void relance(etat_page& e, uint8_t* bloc, int s, const relance_objet3d& lance) {
  if (objet_bloc(bloc, e.page, s).type_objet() == objet_graphique::type_obj3d && lance) lance(e.page, s);
}

}  // namespace

void premier_plan(etat_page& e, uint8_t* bloc, const contexte_3d& slots_3d, const relance_objet3d& lance) {
  if (!bloc || !page_valide(e)) return;
  const std::vector<objet_graphique> mis_de_cote = retire_selection(e, bloc, slots_3d);
  int s = compte_objets(e, bloc);
  // For example, with 5 objects and slots 1 and 3 selected, 3 remain after removal and the two
  // set-aside objects land in slots 3 and 4, in their old order.
  for (const objet_graphique& o : mis_de_cote) {
    place(e, bloc, s, o);
    // nb_objets is raised before relance, so the relaunched object already counts as part of the
    // page.
    e.nb_objets = ++s;
    relance(e, bloc, s - 1, lance);
  }
  e.nb_selection = static_cast<int32_t>(mis_de_cote.size());
  projet().nb_objets_page[e.page] = static_cast<int16_t>(e.nb_objets);
}

void arriere_plan(etat_page& e, uint8_t* bloc, const contexte_3d& slots_3d, const relance_objet3d& lance) {
  if (!bloc || !page_valide(e)) return;
  const std::vector<objet_graphique> mis_de_cote = retire_selection(e, bloc, slots_3d);
  const int k = static_cast<int>(mis_de_cote.size());
  if (k == 0) return;
  const int c = compte_objets(e, bloc);
  // The loop shifts from the last object down, so no object is overwritten before it is moved k
  // slots further on.
  for (int i = c - 1; i >= 0; --i) {
    objet_graphique& de = objet_bloc(bloc, e.page, i);
    std::memcpy(objet_bloc(bloc, e.page, i + k).octets, de.octets, objet_graphique::taille);
    e.copies[i + k] = e.copies[i];
    e.marques[i + k] = e.marques[i];
    const objet_graphique& o = objet_bloc(bloc, e.page, i + k);
    // A 3D object keeps its slot, whose object index follows it.
    if (o.type_objet() == objet_graphique::type_obj3d && o.police() >= 0 && slots_3d.bloc) {
      // The slot's owner check keeps another instance's 3D slot untouched.
      fiche_3d f = fiche_3d::dans(slots_3d.bloc, o.police() % 10);
      if (f.proprietaire() == slots_3d.instance) f.objet(static_cast<int16_t>(i + k));
    }
  }
  for (int s = 0; s < k; ++s) place(e, bloc, s, mis_de_cote[static_cast<size_t>(s)]);
  e.nb_objets = c + k;
  // Relaunching waits until every moved object is in place and nb_objets is set.
  for (int s = 0; s < k; ++s) relance(e, bloc, s, lance);
  e.nb_selection = k;
  projet().nb_objets_page[e.page] = static_cast<int16_t>(e.nb_objets);
}

// Matching objects are added to the selection, and existing marks stay. The count therefore also
// includes objects that were selected before. An unknown command adds nothing and only recounts.
int selectionne_objets(etat_page& e, const uint8_t* bloc, int genre) {
  if (!bloc || !page_valide(e)) return 0;
  const int c = compte_objets(e, bloc);
  int n = 0;
  for (int i = 0; i < c; ++i) {
    const objet_graphique& o = objet_bloc(const_cast<uint8_t*>(bloc), e.page, i);
    const int t = o.type_objet();
    bool prend = false;
    switch (genre) {
      case selection_tout: prend = t != objet_graphique::type_reserve; break;
      case selection_remplis: prend = t == 1500; break;
      case selection_textes: prend = t >= 700 && t <= 703; break;
      case selection_valeurs: prend = t == 701 || t == 705; break;
      case selection_developpeur: prend = (o.options() & objet_graphique::developpeur) != 0; break;
      default: break;
    }
    if (prend) e.marques[i] = 1;
    n += e.marques[i] != 0;
  }
  e.nb_selection = n;
  return n;
}
