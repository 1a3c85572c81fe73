/*
 * Carries the run cycle's side of the 3D exchange over the fixed slots of the 3D block. One pass
 * queues the shown page's objects whose slot flags a ready snapshot; the other writes a changed
 * object's zoom, rotation and light colour into its slot and raises the snapshot request. A null
 * block makes both do nothing.
 */
#include "synoptic/animation/images_3d.h"

#include "shared/fiche_3d.h"
#include "synoptic/animation/objets_changes.h"
#include "synoptic/animation/valeurs_animation.h"

void images_3d_pretes(uint8_t* bloc_3d, int32_t page_vue, liste_redessin& liste) {
  if (!bloc_3d) return;
  for (int n = 0; n < fiche_3d::nombre; ++n) {
    const fiche_3d f = fiche_3d::dans(bloc_3d, n);
    // The object number is checked against the redraw list's size before it is queued, so a bad
    // slot cannot overrun it.
    if ((f.indicateurs() & fiche_3d::image_prete) && f.page() == page_vue && f.objet() >= 0 &&
        f.objet() < taille_liste_redessin)
      liste.ajoute(f.objet());
  }
}

void demande_image_3d(uint8_t* bloc_3d, const objet_ima_dyn& c) {
  const int n = c.police();
  // The slot comes from the copy's font word; out-of-range numbers are ignored.
  if (!bloc_3d || n < 0 || n >= fiche_3d::nombre) return;
  fiche_3d f = fiche_3d::dans(bloc_3d, n);
  f.zoom(animation::v(c, 1));
  f.rotation(animation::v(c, 2));
  f.couleur_lumiere(animation::v(c, 3));
  // The viewer clears the request once it has taken the new values.
  f.pose(fiche_3d::demande_image);
}
