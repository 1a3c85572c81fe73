/*
 * Applies a drag offset to one object, recomputing it each time from the reference undo snapshot
 * rather than from its current position. The snapshot holds objet_graphique records indexed like
 * the page, so reference(i) is object i as it stood when the operation began. A frame moves or
 * rescales its members from the same snapshot. A grouped member is moved alone only in group mode.
 * After each move a curve may be cut to its size limit, and the frames of the object's group are
 * fitted again.
 */
#include "synoptic/edition/deplace_selection.h"

#include <algorithm>

#include "synoptic/edition/groupes.h"
#include "synoptic/objets/etat_page.h"
#include "enregistrements/types_objets.h"

namespace {

// Object i's bytes start at i times the record size, and this is valid only after
// deplace_selection has checked the reference index and page.
const objet_graphique& reference(const etat_page& e, int i) {
  return *reinterpret_cast<const objet_graphique*>(e.annulations[e.annulation_reference] +
                                                   static_cast<size_t>(i) * objet_graphique::taille);
}

void place(objet_graphique& o, int32_t xa, int32_t ya, int32_t xb, int32_t yb) {
  o.xa(xa);
  o.ya(ya);
  o.xb(xb);
  o.yb(yb);
}

// Curves keep at most 1000 x 1000 pixels (a little more before the cut for the
// first kinds); once the limit triggers, both axes are held to 1000.
bool limite_courbe(objet_graphique& o) {
  const int t = o.type_objet();
  int32_t limite = 0;
  if (t >= 1400 && t <= 1404) limite = 1050;
  else if (t == 1405) limite = 1000;
  else return false;
  const int32_t w = o.xb() - o.xa(), h = o.yb() - o.ya();
  if (w <= limite && h <= limite) return false;
  o.xb(o.xa() + std::min(w, 1000));
  o.yb(o.ya() + std::min(h, 1000));
  return true;
}

// The frames of group g fitted again.
void ajuste_groupe(etat_page& e, uint8_t* bloc, int g) {
  // Group 0 means no group, so there is nothing to fit.
  if (g <= 0) return;
  const int n = std::clamp<int>(e.nb_objets, 0, objets_par_page);
  for (int f = 0; f < n; ++f) {
    const objet_graphique& c = objet_bloc(bloc, e.page, f);
    // The range f to f + 1 fits just this frame.
    if (c.type_objet() == objet_graphique::type_cadre_groupe && c.groupe() == g) ajuste_cadres_groupes(e, bloc, f, f + 1);
  }
}

// A frame's size on one axis gives no ratio when it was 0: its members stay.
int32_t echelonne(int32_t fixe, int32_t v, int32_t avant, int32_t apres) {
  // The point is scaled about the fixed coordinate by new over old size, truncated toward zero:
  // fixe 0, v 50, avant 100 and apres 200 give 100.
  if (avant == 0) return v;
  return fixe + static_cast<int32_t>(static_cast<double>(apres) / avant * (v - fixe));
}

}  // namespace

void aimante_point(int32_t& x, int32_t& y, int32_t pas) {
  if (pas <= 0) return;
  // Rounds to the nearest multiple, halves upward for non-negative coordinates: with step 5, 12
  // gives 10 and 13 gives 15. A step of zero or less leaves the point unchanged.
  x = (x + pas / 2) / pas * pas;
  y = (y + pas / 2) / pas * pas;
}

bool traite_seul(const etat_page& etat, const uint8_t* bloc, int indice, bool mode_groupe) {
  const objet_graphique& o = objet_bloc(const_cast<uint8_t*>(bloc), etat.page, indice);
  return o.groupe() == 0 || mode_groupe || o.type_objet() == objet_graphique::type_cadre_groupe;
}

bool deplace_selection(etat_page& e, uint8_t* bloc, const reglage_deplacement& r, int i, int genre, int32_t dx,
                       int32_t dy) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique || i < 0 || i >= objets_par_page) return false;
  // The snapshot must belong to the shown page, or its records would describe another page's
  // objects.
  if (e.annulation_reference < 0 || e.annulation_reference >= nombre_annulations ||
      e.pages_annulation[e.annulation_reference] != e.page)
    return false;
  if (!traite_seul(e, bloc, i, r.mode_groupe)) return false;
  objet_graphique& o = objet_bloc(bloc, e.page, i);
  const objet_graphique& s = reference(e, i);
  const bool cadre = o.type_objet() == objet_graphique::type_cadre_groupe;
  // Here a negative count is read as a full page, while the other scans clamp it to 0.
  const int n = e.nb_objets < 0 ? objets_par_page : std::min<int>(e.nb_objets, objets_par_page);

  if (genre == deplace_objet) {
    int32_t xa = s.xa() + dx, ya = s.ya() + dy;
    // A frame itself is not snapped, so it and its members move by exactly (dx, dy).
    if (r.magnetisme && !cadre) aimante_point(xa, ya, r.pas_magnetisme);
    // The width and height come from the snapshot, so the object keeps its size.
    place(o, xa, ya, xa + (s.xb() - s.xa()), ya + (s.yb() - s.ya()));
    if (cadre) {
      for (int j = 0; j < n; ++j) {
        objet_graphique& m = objet_bloc(bloc, e.page, j);
        // Members at or below OBJ_CACHE are skipped.
        if (j == i || m.groupe() != o.groupe() || m.type_objet() <= OBJ_CACHE) continue;
        const objet_graphique& sm = reference(e, j);
        place(m, sm.xa() + dx, sm.ya() + dy, sm.xb() + dx, sm.yb() + dy);
      }
    }
  } else if (genre == deplace_point_a || genre == deplace_point_b) {
    int32_t x = (genre == deplace_point_b ? s.xb() : s.xa()) + dx;
    int32_t y = (genre == deplace_point_b ? s.yb() : s.ya()) + dy;
    if (r.magnetisme) aimante_point(x, y, r.pas_magnetisme);
    if (genre == deplace_point_b) {
      o.xb(x);
      o.yb(y);
    } else {
      o.xa(x);
      o.ya(y);
    }
    if (cadre) {
      // The corner opposite the dragged handle stays fixed, and members scale about it by the
      // frame's new-to-old size ratio on each axis.
      const int32_t fx = genre == deplace_point_b ? s.xa() : s.xb(), fy = genre == deplace_point_b ? s.ya() : s.yb();
      const int32_t w0 = s.xb() - s.xa(), h0 = s.yb() - s.ya(), w1 = o.xb() - o.xa(), h1 = o.yb() - o.ya();
      for (int j = 0; j < n; ++j) {
        objet_graphique& m = objet_bloc(bloc, e.page, j);
        if (j == i || m.groupe() != o.groupe() || m.type_objet() <= OBJ_CACHE) continue;
        const objet_graphique& sm = reference(e, j);
        place(m, echelonne(fx, sm.xa(), w0, w1), echelonne(fy, sm.ya(), h0, h1), echelonne(fx, sm.xb(), w0, w1),
              echelonne(fy, sm.yb(), h0, h1));
      }
    }
  }
  // Because the group's frames are refitted last, a frame reshaped by a handle ends up wrapped
  // around its scaled members plus the margin.
  const bool limite = limite_courbe(o);
  ajuste_groupe(e, bloc, o.groupe());
  return limite;
}
