/*
 * Finds which synoptic objects need work during a run and applies the group and GIF effects.
 * listes_run builds the lists of animated and GIF objects from the stored pages, and
 * anime_pages_cachees and avance_gifs read those lists. A variable counts as changed when its
 * current value differs from the project's previous one. objets_changes then queues redraws on the
 * shown page, applies group frames to their members and forwards 3D objects. groupes_a_reappliquer
 * resets the previous values of group-frame variables so that a later pass sees them as changed.
 */
#include "synoptic/animation/objets_changes.h"

#include <cstring>

#include "enregistrements/bloc_projet.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/valeurs_animation.h"
#include "synoptic/objets/etat_page.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/commandes/modes_clic.h"
#include "enregistrements/types_objets.h"

namespace {

const objet_graphique& stocke(const uint8_t* bloc, int page, int i) {
  // The const is cast away only to reach adresse_objet; the object is only read.
  return *reinterpret_cast<const objet_graphique*>(adresse_objet(const_cast<uint8_t*>(bloc), page, i));
}

bool page_valide(int32_t p) { return p >= 0 && p < nombre_pages_synoptique; }

void ajoute(liste_references& l, int page, int objet) {
  // Entries past taille_liste_redessin are dropped without notice.
  if (l.nombre < taille_liste_redessin) l.entrees[l.nombre++] = {static_cast<int16_t>(page), static_cast<int16_t>(objet)};
}

// The member follows its group frame: offsets, and hidden or shown again.
void applique_groupe(objet_ima_dyn& membre, objet_graphique& stocke_membre, int32_t a, int32_t b, bool cache) {
  membre.decalage_x(a);
  membre.decalage_y(b);
  // Hiding turns the copy into type_cache with no options and marks the stored object; showing
  // restores the stored type, keeps the stored options' low byte and gives the copy only its low
  // two bits.
  if (cache) {
    membre.type_objet(objet_graphique::type_cache);
    membre.options(0);
    stocke_membre.options(static_cast<int16_t>(stocke_membre.options() | objet_graphique::cache));
  } else {
    membre.type_objet(stocke_membre.type_objet());
    stocke_membre.options(static_cast<int16_t>(stocke_membre.options() & 0xFF));
    membre.options(static_cast<int16_t>(stocke_membre.options() & 3));
  }
}

}  // namespace

void retire_marques_run(uint8_t* bloc) {
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    for (int i = 0; i < objets_par_page; ++i) {
      objet_graphique& o = *reinterpret_cast<objet_graphique*>(adresse_objet(bloc, p, i));
      // Only the low byte of each stored object's options is kept, on every page.
      o.options(static_cast<int16_t>(o.options() & 0xFF));
    }
}

bool variable_changee(const objet_graphique& o) {
  for (int k = 0; k < objet_graphique::nombre_variables; ++k) {
    const operande& v = o.variable(k);
    // Operands with an out-of-range type or index, or with no record, never count as changed.
    if (v.type() >= nombre_types_var || !indice_valide(v.valeur())) continue;
    const fiche_variable* f = fiche_acces(v.type(), v.valeur());
    if (f && f->courante() != fiche_projet(v.type(), v.valeur()).precedente()) return true;
  }
  return false;
}

void listes_run(const uint8_t* bloc, liste_references& animees, liste_references& gifs) {
  animees.nombre = gifs.nombre = 0;
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    for (int i = 0; i < objets_par_page; ++i) {
      const objet_graphique& o = stocke(bloc, p, i);
      if (!o.occupe()) continue;
      // A GIF is listed whatever its options and mode; other objects need positive options and a
      // mode of at least MODE_PERIODIQUE.
      if (o.type_objet() == OBJ_GIF) ajoute(gifs, p, i);
      else if (o.options() > 0 && o.mode() >= MODE_PERIODIQUE) ajoute(animees, p, i);
    }
}

void anime_pages_cachees(const uint8_t* bloc, const liste_references& animees, int32_t page_vue,
                         contexte_animation& contexte) {
  for (int k = 0; k < animees.nombre; ++k) {
    const reference_objet r = animees.entrees[k];
    if (r.page == page_vue || !page_valide(r.page)) continue;
    const objet_graphique& o = stocke(bloc, r.page, r.objet);
    if (!variable_changee(o)) continue;
    // The copy and its erase mode are dropped after evaluation; only what etat_objet writes
    // elsewhere, such as variables, remains.
    objet_ima_dyn copie{};
    std::memcpy(copie.octets, o.octets, objet_graphique::taille);
    etat_objet(contexte, copie);
  }
}

void avance_gifs(etat_page& page, const liste_references& gifs, int32_t page_vue, int32_t dt_ms,
                 liste_redessin& liste) {
  using namespace animation;
  for (int k = 0; k < gifs.nombre; ++k) {
    const reference_objet r = gifs.entrees[k];
    if (r.page != page_vue || r.objet < 0 || r.objet >= objets_par_page) continue;
    objet_ima_dyn& c = page.copies[r.objet];
    if (c.type_objet() != OBJ_GIF || !octet(c, 2)) continue;
    // Elapsed time gathers in valeur_2 in seconds. With a period of 0.1 and 40 ms steps it goes
    // 0.04, 0.08, then 0.12, which becomes 0.02 and advances one frame; a long step still advances
    // only one frame.
    c.valeur_2(c.valeur_2() + static_cast<float>(dt_ms) * 0.001f);
    if (c.valeur_2() > animation::r(c, 3)) {
      c.valeur_2(c.valeur_2() - animation::r(c, 3));
      c.valeur_1(c.valeur_1() + 1.0f);
      liste.ajoute(r.objet);
    }
    // The frame number is written back to an integer variable 3 on every call, not only when it
    // changes.
    if (c.variable(3).type() == ENTIER) ecrit_variable(c.variable(3), tronque(c.valeur_1()), 2);
  }
}

void objets_changes(etat_page& page, uint8_t* bloc, int32_t page_vue, liste_redessin& liste,
                    const std::function<void(const objet_ima_dyn&)>& demande_3d) {
  if (!page_valide(page_vue)) return;
  // The object count is clamped so that a bad count cannot read past the copies.
  const int n = std::clamp<int32_t>(page.nb_objets, 0, objets_par_page);
  for (int i = 0; i < n; ++i) {
    objet_ima_dyn& c = page.copies[i];
    if (c.options() <= 0 || !variable_changee(c.stocke())) continue;
    // A changed group frame hides its members when v(c, 1) is nonzero and offsets them by v(c, 2)
    // and the negated v(c, 3). Every other copy of the same group is updated and queued; the frame
    // itself is not queued.
    if (c.type_objet() == objet_graphique::type_cadre_groupe) {
      const int32_t a = animation::v(c, 2), b = animation::neg(animation::v(c, 3));
      const bool cache = animation::v(c, 1) != 0;
      for (int k = 0; k < n; ++k) {
        if (k == i || page.copies[k].groupe() != c.groupe()) continue;
        applique_groupe(page.copies[k], objet_bloc(bloc, page_vue, k), a, b, cache);
        liste.ajoute(k);
      }
    } else if (c.type_objet() == objet_graphique::type_obj3d) {
      // A 3D object goes to the request callback instead of the redraw list.
      if (demande_3d) demande_3d(c);
    } else {
      liste.ajoute(i);
    }
  }
}

void groupes_a_reappliquer(const uint8_t* bloc, int32_t page_vue) {
  if (!page_valide(page_vue)) return;
  for (int i = 0; i < objets_par_page; ++i) {
    const objet_graphique& o = stocke(bloc, page_vue, i);
    if (o.type_objet() != objet_graphique::type_cadre_groupe || o.options() <= 0) continue;
    for (int k = 0; k < 3; ++k) {
      const operande& v = o.variable(k);
      if (v.type() >= nombre_types_var || !indice_valide(v.valeur())) continue;
      // For each active group frame on the shown page, variable 0's previous value becomes -1 and
      // variables 1 and 2 become 0. variable_changee then sees a change unless the current value
      // equals that.
      fiche_projet(v.type(), v.valeur()).precedente(k == 0 ? -1 : 0);
    }
  }
}
