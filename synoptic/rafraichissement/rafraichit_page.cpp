/*
 * Redraws animated objects of a synoptic page after the objects listed in `liste` changed.
 * `anime_page` erases the listed objects, then redraws every visible object and copies the whole
 * surface to the screen. `anime_zones` redraws only the objects that overlap the old and new area
 * of each listed one, clipped to that area. Both rely on `reevalue` for each valid listed index.
 * It keeps the previous copy, rebuilds the corners from the stored object plus the copy's offset,
 * evaluates the state when the object has options, and marks it -2. The marks differ per caller,
 * -1 or -3 for objects not listed, and each mark is passed to `dessine`.
 */
#include "synoptic/rafraichissement/rafraichit_page.h"

#include "synoptic/objets/etat_page.h"
#include "enregistrements/objet_graphique.h"
#include "synoptic/rendu/zone_objet.h"
#include "enregistrements/types_objets.h"

namespace {


bool indice_valide(int32_t i) { return i >= 0 && i < objets_par_page; }

// Steps shared by both refreshes: the previous copy kept, the corners taken
// again from the stored object, the state evaluated and the zone computed.
int32_t reevalue(rafraichissement_page& r, int32_t i) {
  etat_page& p = r.page;
  objet_ima_dyn& c = p.copies[i];
  // The -2 mark tells the later draws which objects were re-evaluated this pass.
  p.marques[i] = -2;
  r.objet_courant = i;
  // The copy is saved before its corners change; `nettoie` and the old zone in `anime_zones` read
  // this saved copy.
  p.tampon_copie[i] = c;
  const objet_graphique& s = r.stockes[i];
  // The corners are added as unsigned values, so an overflowing sum wraps around rather than
  // overflowing a signed int.
  auto plus = [](int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); };
  c.xa(plus(s.xa(), c.decalage_x()));
  c.ya(plus(s.ya(), c.decalage_y()));
  c.xb(plus(s.xb(), c.decalage_x()));
  c.yb(plus(s.yb(), c.decalage_y()));
  int32_t efface = 99;
  // An object without options keeps its state unevaluated, and the erase code stays 99.
  if (c.options() != 0) {
    r.animation.liste_sur_objet = r.objet_liste == i;
    efface = etat_objet(r.animation, c);
  }
  // In supervisor mode nothing is erased, whatever the evaluation returned.
  if (r.superviseur) efface = EFFACE_RIEN;
  r.surface.zone(c);
  return efface;
}

// The previous appearance drawn again with its cleaning colour.
void nettoie(rafraichissement_page& r, int32_t i) {
  objet_ima_dyn& ancien = r.page.tampon_copie[i];
  // Setting the line colour to the fill colour makes the old drawing paint over itself.
  ancien.couleur_trait(ancien.couleur_fond());
  r.surface.dessine(ancien, 0);
}

int32_t nombre(const rafraichissement_page& r) {
  // A count out of range is clamped: -5 gives 0, and anything above `objets_par_page` gives
  // `objets_par_page`.
  return std::clamp<int32_t>(r.page.nb_objets, 0, objets_par_page);
}

}  // namespace

void anime_page(rafraichissement_page& r, std::span<const int32_t> liste) {
  if (!r.surface.prete()) return;
  etat_page& p = r.page;
  for (int32_t& m : p.marques) m = -1;
  for (int32_t i : liste) {
    if (!indice_valide(i)) continue;
    // The old zone is taken before `reevalue` moves the corners, so the fill covers where the
    // object was.
    const rect_zone ancienne = zone_de(p.copies[i]);
    const int32_t efface = reevalue(r, i);
    if (efface == EFFACE_TRAIT) nettoie(r, i);
    else if (efface != EFFACE_COPIE_PAGE && efface != EFFACE_RIEN) r.surface.remplit(ancienne, p.couleur_page);
  }
  const int32_t n = nombre(r);
  for (int32_t i = 0; i < n; ++i)
    if (p.copies[i].type_objet() > OBJ_CACHE) r.surface.dessine(p.copies[i], p.marques[i]);
  r.surface.vers_ecran(nullptr);
  r.surface.widgets_repeints();
}

void anime_zones(rafraichissement_page& r, std::span<const int32_t> liste) {
  if (!r.surface.prete()) return;
  etat_page& p = r.page;
  r.animation.copie_page_due = false;
  for (int32_t& m : p.marques) m = -3;
  const int32_t n = nombre(r);
  size_t entree = 0;
  for (int32_t i : liste) {
    // Once every `unions` entry is taken, the remaining listed objects are skipped unevaluated.
    if (!indice_valide(i) || entree >= std::size(r.unions)) continue;
    const int32_t efface = reevalue(r, i);
    const rect_zone nouvelle = zone_de(p.copies[i]);
    const rect_zone ancienne = zone_de(p.tampon_copie[i]);
    // The union covers both the old and the new place, so one clip handles both erasing and
    // redrawing.
    const rect_zone u = reunion(ancienne, nouvelle);
    r.unions[entree++] = u;
    // The clip is the union until a full-page copy becomes due. After that it is lifted, and
    // everything is copied once at the end.
    auto coupe = [&] { r.surface.coupe(r.animation.copie_page_due ? nullptr : &u); };
    coupe();
    if (efface == EFFACE_TRAIT) {
      // A fill style above 6 is erased by filling the old zone; a lower style is erased by
      // redrawing the old copy in its fill colour.
      if (p.tampon_copie[i].style_fond() > 6) r.surface.remplit(ancienne, p.couleur_page);
      else nettoie(r, i);
    } else if (efface != EFFACE_COPIE_PAGE && efface != EFFACE_RIEN) {
      r.surface.remplit(ancienne, p.couleur_page);
    }
    // Every visible object that overlaps the union is redrawn, in index order, with the clip set
    // again before each draw.
    for (int32_t k = 0; k < n; ++k) {
      objet_ima_dyn& c = p.copies[k];
      if (c.type_objet() <= OBJ_CACHE || !zones_se_coupent(u, zone_de(c))) continue;
      coupe();
      r.surface.dessine(c, p.marques[k]);
    }
    if (!r.animation.copie_page_due) {
      // Without a full-page copy, only the old and new zones reach the screen.
      r.surface.vers_ecran(&ancienne);
      r.surface.vers_ecran(&nouvelle);
    }
  }
  if (r.animation.copie_page_due) r.surface.vers_ecran(nullptr);
  // The clip is lifted once the pass ends, so later draws are not limited to the last union.
  r.surface.coupe(nullptr);
}
