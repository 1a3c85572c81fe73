/*
 * Decides which objects are marked, and which drag follows, on a left press or a rubber band
 * release in edit mode. Marks in e.marques are 0 for unmarked, 1 for selected and 2 for being
 * dragged. presse_edition scans from the highest index down, trying the handles of marked objects
 * before hit-testing bodies. fixe_selection turns drag marks back into 1 when the press ends. The
 * scans clamp nb_objets to the page's slot count.
 */
#include "synoptic/edition/clic_edition.h"

#include <algorithm>

#include "synoptic/edition/deplace_selection.h"
#include "synoptic/commandes/souris_run.h"
#include "synoptic/objets/etat_page.h"

namespace {

int nombre(const etat_page& e) { return std::clamp<int>(e.nb_objets, 0, objets_par_page); }

// The returned reference is const, so callers only read through it.
const objet_graphique& stocke(const etat_page& e, const uint8_t* bloc, int i) {
  return objet_bloc(const_cast<uint8_t*>(bloc), e.page, i);
}

// With Alt the search goes on below the selection, so repeated clicks walk down a stack.
int depart_alt(const etat_page& e, const uint8_t* bloc) {
  // Scans marks from the top, and the start becomes the index just below the lowest marked object,
  // stopping early at a marked group member. With 10 objects and ungrouped marks at 7 and 3, the
  // start is 2. When nothing is marked or the start would fall below 0, the scan restarts from the
  // top, so repeated clicks wrap around.
  int depart = nombre(e) - 1;
  bool trouve = false;
  for (int i = nombre(e) - 1; i >= 0; --i) {
    if (e.marques[i] == 0) continue;
    trouve = true;
    depart = i - 1;
    if (stocke(e, bloc, i).groupe() != 0) break;
  }
  return !trouve || depart < 0 ? nombre(e) - 1 : depart;
}

}  // namespace

bool sous_poignee(int32_t cx, int32_t cy, int32_t x, int32_t y) {
  // The ranges are half-open: with the mouse at (100, 100), corners from 97 to 102 on each axis
  // match.
  return cx >= x - 3 && cx < x + 3 && cy >= y - 3 && cy < y + 3;
}

void selectionne_groupe(etat_page& e, const uint8_t* bloc, int groupe) {
  // nb_selection is reset but marks outside the group stay, so the count covers only the group's
  // members.
  e.nb_selection = 0;
  for (int i = 0; i < nombre(e); ++i) {
    if (stocke(e, bloc, i).groupe() != groupe) continue;
    e.marques[i] = 1;
    ++e.nb_selection;
  }
}

int presse_edition(etat_page& e, const uint8_t* bloc, int32_t x, int32_t y, const touches_souris& t,
                   bool mode_groupe) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return operation_bande;
  const int depart = t.alt ? depart_alt(e, bloc) : nombre(e) - 1;
  int operation = operation_bande, poignee = -1, libre = -1, choisi = -1;
  // With Ctrl held nothing is hit-tested, so the press starts a rubber band and the final pass
  // clears every mark.
  for (int i = depart; i >= 0 && !t.ctrl; --i) {
    const objet_ima_dyn& c = e.copies[i];
    // Point B is tested before point A, so when both corners fall under the mouse B wins.
    if (e.marques[i] != 0 && traite_seul(e, bloc, i, mode_groupe)) {
      if (sous_poignee(c.xb(), c.yb(), x, y)) {
        operation = operation_point_b;
        poignee = i;
        break;
      }
      if (sous_poignee(c.xa(), c.ya(), x, y)) {
        operation = operation_point_a;
        poignee = i;
        break;
      }
    }
    // Types 49 and below are never hit. In group mode the first unmarked hit ends the scan.
    // Otherwise the scan goes on, and a marked object under the mouse takes precedence over the
    // topmost unmarked one.
    if (stocke(e, bloc, i).type_objet() <= 49 || !touche_objet(c, x, y)) continue;
    if (e.marques[i] == 0) {
      if (libre < 0) libre = i;
      if (mode_groupe) break;
    } else if (!mode_groupe && choisi < 0) {
      choisi = i;
    }
  }

  int cible = -1;
  if (poignee >= 0) {
    e.marques[poignee] = std::max(e.marques[poignee], 1);
  } else if (choisi >= 0) {
    // Shift on a marked object deselects it and its whole group, and the remaining marks are then
    // dragged.
    if (t.shift) {
      const int g = stocke(e, bloc, choisi).groupe();
      e.marques[choisi] = 0;
      if (g != 0)
        for (int i = 0; i < nombre(e); ++i)
          if (stocke(e, bloc, i).groupe() == g) e.marques[i] = 0;
      operation = operation_deplace;
    } else {
      cible = choisi;
    }
  } else if (libre >= 0) {
    // Without Shift a click on an unmarked object replaces the selection; with Shift it adds to
    // it.
    if (!t.shift)
      for (int i = 0; i < nombre(e); ++i) e.marques[i] = 0;
    cible = libre;
  }
  if (cible >= 0) {
    e.marques[cible] = 1;
    const objet_graphique& o = stocke(e, bloc, cible);
    const bool cadre = o.type_objet() == objet_graphique::type_cadre_groupe;
    // A member that follows its frame, or a frame itself, pulls in its whole group.
    if (o.groupe() > 0 && (!traite_seul(e, bloc, cible, mode_groupe) || cadre)) selectionne_groupe(e, bloc, o.groupe());
    operation = operation_deplace;
  }

  // A rubber band clears every mark, and any other operation turns marks into 2. Both recount
  // nb_selection, which also replaces the partial count left by selectionne_groupe.
  e.nb_selection = 0;
  for (int i = 0; i < nombre(e); ++i) {
    if (e.marques[i] == 0) continue;
    e.marques[i] = operation == operation_bande ? 0 : 2;
    if (e.marques[i]) ++e.nb_selection;
  }
  return operation;
}

void selectionne_bande(etat_page& e, const uint8_t* bloc, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       bool mode_groupe) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return;
  // The corners may come in any order; the band is normalised and tested half-open.
  const int32_t g = std::min(x0, x1), d = std::max(x0, x1), h = std::min(y0, y1), b = std::max(y0, y1);
  auto dedans = [&](int32_t x, int32_t y) { return x >= g && x < d && y >= h && y < b; };
  for (int i = nombre(e) - 1; i >= 0; --i) {
    const objet_ima_dyn& c = e.copies[i];
    const objet_graphique& o = stocke(e, bloc, i);
    // Types below the frame type and members that follow their frame are skipped. Both corners of
    // the working copy's zone must lie inside the band.
    if (o.type_objet() < objet_graphique::type_cadre_groupe || !traite_seul(e, bloc, i, mode_groupe)) continue;
    if (!dedans(c.zone(0), c.zone(1)) || !dedans(c.zone(2), c.zone(3))) continue;
    e.marques[i] = 1;
    if (o.type_objet() == objet_graphique::type_cadre_groupe && o.groupe() > 0)
      selectionne_groupe(e, bloc, o.groupe());
  }
}

int fixe_selection(etat_page& e) {
  e.nb_selection = 0;
  for (int i = 0; i < nombre(e); ++i) {
    if (e.marques[i] == 0) continue;
    e.marques[i] = 1;
    ++e.nb_selection;
  }
  return e.nb_selection;
}
