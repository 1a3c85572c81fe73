#include "synoptic/commandes/souris_run.h"

#include <algorithm>

#include "synoptic/objets/etat_page.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/commandes/modes_clic.h"
#include "enregistrements/types_objets.h"

namespace {

struct point {
  int64_t x, y;
};

// Non-zero winding number of the quadrilateral around the point.
bool dans_quadrilatere(const point (&q)[4], point p) {
  int enroulement = 0;
  for (int k = 0; k < 4; ++k) {
    const point a = q[k], b = q[(k + 1) % 4];
    const int64_t cote = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (a.y <= p.y) {
      if (b.y > p.y && cote > 0) ++enroulement;
    } else if (b.y <= p.y && cote < 0) {
      --enroulement;
    }
  }
  return enroulement != 0;
}

}  // namespace

bool touche_objet(const objet_ima_dyn& c, int32_t x, int32_t y) {
  if (c.type_objet() == OBJ_LINE_RIGHT) {
    const int64_t dx = c.xb() >= c.xa() ? 3 : -3, dy = c.yb() >= c.ya() ? 3 : -3;
    const point q[4] = {{c.xa() + dx, c.ya()}, {c.xb(), c.yb() - dy}, {c.xb() - dx, c.yb()}, {c.xa(), c.ya() + dy}};
    return dans_quadrilatere(q, {x, y});
  }
  return x >= c.zone(0) && x < c.zone(2) && y >= c.zone(1) && y < c.zone(3);
}

int32_t objet_clique(const etat_page& page, int32_t x, int32_t y) {
  for (int32_t i = std::clamp<int32_t>(page.nb_objets, 0, objets_par_page) - 1; i >= 0; --i) {
    const objet_ima_dyn& c = page.copies[i];
    if (c.type_objet() > OBJ_CACHE && (c.options() & objet_graphique::force) && touche_objet(c, x, y)) return i;
  }
  return -1;
}

suite_clic presse_run(contexte_clic& x, const objet_ima_dyn* copie, int32_t i, int32_t px, int32_t py, bool actif,
                      bool shift, bool liste_permise) {
  // An acting press while an object is still held: the release of the earlier
  // press never came to the page (another window took it). It is let go first.
  if (actif) relache_objet(x);
  if (!copie) return actif || !liste_permise ? suite_clic::rien : suite_clic::liste_variables;
  const int b = actif && !(copie->mode() == MODE_INTER_3P && shift) ? 1 : 0;
  return clic_run(x, *copie, i, px, py, b);
}
