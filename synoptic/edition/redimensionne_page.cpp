/*
 * Scales the shown page's objects by a factor and can snap them to a grid. Every object's original
 * corners are recorded first, each with a pending flag. Each object in turn scales its pending
 * corners. With magnetism, later objects whose original corners coincided with this object's
 * original corners take its new values at once, which keeps joined shapes joined. The group frames
 * are then fitted again.
 */
#include "synoptic/edition/redimensionne_page.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/numbers.h"
#include "synoptic/edition/groupes.h"
#include "synoptic/objets/etat_page.h"
#include "enregistrements/types_objets.h"

namespace {

// Adds 0.5 and truncates. For example, 2.5 gives 3, and -2.7 gives -2, because truncation goes
// toward zero.
int32_t arrondi(double x) { return static_cast<int32_t>(x + 0.5); }

// Zero counts as positive.
int signe(int32_t v) { return v < 0 ? -1 : 1; }

enum : int { XA, YA, XB, YB };

struct avant {
  int32_t c[4];
  // A corner stops being pending once an earlier object has given it its final value.
  bool attente[4];
  int32_t centre_x() const { return (c[XA] + c[XB]) / 2; }
  int32_t centre_y() const { return (c[YA] + c[YB]) / 2; }
  bool en_attente() const { return attente[XA] || attente[YA] || attente[XB] || attente[YB]; }
};

}  // namespace

std::optional<double> facteur_redimension(std::string_view texte) {
  if (texte.empty()) return std::nullopt;
  const double k = platform::leading_double(texte);
  // Factors outside 0.1..2.0, and text that reads as 0, are refused.
  if (k < 0.1 || k > 2.0) return std::nullopt;
  return k;
}

void redimensionne_objets(etat_page& e, uint8_t* bloc, double k, const reglage_deplacement& r) {
  if (!bloc || e.page < 0 || e.page >= nombre_pages_synoptique) return;
  const int n = std::clamp<int>(e.nb_objets, 0, objets_par_page);
  std::vector<avant> premiers(n);
  for (int i = 0; i < n; ++i) {
    const objet_graphique& o = objet_bloc(bloc, e.page, i);
    premiers[i] = {{o.xa(), o.ya(), o.xb(), o.yb()}, {true, true, true, true}};
  }
  for (int i = 0; i < n; ++i) {
    objet_graphique& o = objet_bloc(bloc, e.page, i);
    avant& a = premiers[i];
    // Types up to OBJ_CACHE are not scaled. An object whose every corner was already joined is
    // left as is.
    if (o.type_objet() <= OBJ_CACHE || !a.en_attente()) continue;
    int32_t xa = o.xa(), ya = o.ya(), xb = o.xb(), yb = o.yb();
    const int32_t w = a.c[XB] - a.c[XA], h = a.c[YB] - a.c[YA];
    if (a.attente[XA]) xa = arrondi(xa * k);
    if (a.attente[YA]) ya = arrondi(ya * k);
    // Size comes from the original corners. For example, a(10,20) b(40,30) with k = 2 gives
    // a(20,40) and a size of 60 by 20, so b becomes (80,60).
    const int32_t W = arrondi(w * k), H = arrondi(h * k);
    if (r.magnetisme) aimante_point(xa, ya, r.pas_magnetisme);
    if (a.attente[XB]) xb = xa + W;
    // An object as wide as it is high stays square, following the scaled width with the original
    // signs.
    if (a.attente[YB]) yb = std::abs(w) == std::abs(h) ? ya + (xb - xa) * signe(w) * signe(h) : ya + H;
    if (r.magnetisme) {
      aimante_point(xb, yb, r.pas_magnetisme);
      const int32_t nouveau[4] = {xa, ya, xb, yb};
      for (int j = i + 1; j < n; ++j) {
        avant& b = premiers[j];
        if (objet_bloc(bloc, e.page, j).type_objet() <= OBJ_CACHE || !b.en_attente()) continue;
        objet_graphique& m = objet_bloc(bloc, e.page, j);
        // Corners are only joined across objects whose original centres lie within 50 pixels on
        // the other axis.
        const int32_t dx = std::abs(a.centre_x() - b.centre_x()), dy = std::abs(a.centre_y() - b.centre_y());
        auto rejoint = [&](int k_j, int ext_a, int ext_b) {
          if (!b.attente[k_j]) return;
          const int32_t v = b.c[k_j];
          int32_t pris;
          // A joined corner matches either of this object's original ends on the same axis and
          // takes that end's new value.
          if (v == a.c[ext_a]) pris = nouveau[ext_a];
          else if (v == a.c[ext_b]) pris = nouveau[ext_b];
          else return;
          b.attente[k_j] = false;
          switch (k_j) {
            case XA: m.xa(pris); break;
            case YA: m.ya(pris); break;
            case XB: m.xb(pris); break;
            default: m.yb(pris); break;
          }
        };
        if (dy < 50) {
          rejoint(XA, XA, XB);
          rejoint(XB, XA, XB);
        }
        if (dx < 50) {
          rejoint(YA, YA, YB);
          rejoint(YB, YA, YB);
        }
      }
    }
    a.attente[XA] = a.attente[YA] = a.attente[XB] = a.attente[YB] = false;
    o.xa(xa);
    o.ya(ya);
    o.xb(xb);
    o.yb(yb);
  }
  // Frames are refitted to the moved members, whatever the scaling did to them.
  ajuste_tous_cadres(e, bloc);
}
