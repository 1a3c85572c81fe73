/*
 * Turns the members of a selected group about the centre of the group's frame. tourne_groupe finds
 * the first marked group frame and takes the centre of its two corners. For every other object of
 * the same group, a line has both ends turned through tourne. Any other object has its centre
 * turned and the same shift added to each corner, so the object moves but is not turned. New
 * coordinates are written back as integers by adding 0.5 and truncating.
 */
#include "synoptic/edition/rotation_groupe.h"

#include <algorithm>
#include <cmath>

#include "synoptic/objets/etat_page.h"
#include "enregistrements/types_objets.h"

namespace {

constexpr double degre = 3.14159265358979323846 / 180.0;

struct point_reel {
  double x, y;
};

// The angle of F - P, as atan2(dx, dy), plus the turn and a half turn.
point_reel tourne(point_reel f, point_reel p, double degres) {
  const double dx = f.x - p.x, dy = f.y - p.y, r = std::hypot(dx, dy);
  // At zero degrees the half turn makes sin a = -dx/r and cos a = -dy/r, so the result is F - (F -
  // P) = P and the point stays put.
  const double a = std::atan2(dx, dy) + (degres + 180.0) * degre;
  return {f.x + r * std::sin(a), f.y + r * std::cos(a)};
}

bool ligne(int type) { return type == OBJ_LINE_RIGHT || type == OBJ_LINE_CNEG || type == OBJ_LINE_CPOS; }

int32_t tronque(double v) { return static_cast<int32_t>(v); }

}  // namespace

bool tourne_groupe(etat_page& e, uint8_t* bloc, double v) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return false;
  // The stored count is clamped to 0..objets_par_page so that a bad nb_objets cannot index past
  // the page's objects.
  const int n = std::clamp<int>(e.nb_objets, 0, objets_par_page);
  int f = -1;
  for (int i = 0; i < n && f < 0; ++i)
    if (e.marques[i] != 0 && objet_bloc(bloc, e.page, i).type_objet() == objet_graphique::type_cadre_groupe) f = i;
  if (f < 0) return false;
  const objet_graphique& cadre = objet_bloc(bloc, e.page, f);
  const point_reel centre{(cadre.xa() + cadre.xb()) / 2.0, (cadre.ya() + cadre.yb()) / 2.0};
  for (int i = 0; i < n; ++i) {
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    // Only the chosen frame's group moves; other group frames of that group are left where they
    // are.
    if (i == f || o.groupe() != cadre.groupe() || o.type_objet() == objet_graphique::type_cadre_groupe) continue;
    if (ligne(o.type_objet())) {
      const point_reel a = tourne(centre, {double(o.xa()), double(o.ya())}, v);
      const point_reel b = tourne(centre, {double(o.xb()), double(o.yb())}, v);
      o.xa(tronque(a.x + 0.5));
      o.ya(tronque(a.y + 0.5));
      o.xb(tronque(b.x + 0.5));
      o.yb(tronque(b.y + 0.5));
    } else {
      // The +1 takes the centre of the covered pixels: xa 10 and xb 19 give 15.0.
      const point_reel c{(o.xa() + o.xb() + 1) / 2.0, (o.ya() + o.yb() + 1) / 2.0};
      const point_reel t = tourne(centre, c, v);
      // The 0.5 is folded into the shift once, so all four corners get the same rounding.
      const double dx = t.x - c.x + 0.5, dy = t.y - c.y + 0.5;
      o.xa(tronque(o.xa() + dx));
      o.ya(tronque(o.ya() + dy));
      o.xb(tronque(o.xb() + dx));
      o.yb(tronque(o.yb() + dy));
    }
  }
  return true;
}
