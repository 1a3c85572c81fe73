/*
 * Checks how 3D records in a shared block are read and written. images_3d_pretes adds to a redraw
 * list the objects whose snapshot is ready on the shown page. demande_image_3d copies a 3D
 * object's inputs into the record its font field selects and sets a request flag. The records sit
 * in a zeroed block of fiche_3d::taille_bloc bytes and are reached through fiche_3d::dans.
 */
#include "synoptic/animation/images_3d.h"

#include "shared/fiche_3d.h"
#include "synoptic/animation/objets_changes.h"
#include "tests/synoptic/animation/objet_essai.h"

namespace {

class Images3d : public ObjetEssai {
 protected:
  std::vector<uint8_t> slots = std::vector<uint8_t>(fiche_3d::taille_bloc, 0);
};

TEST_F(Images3d, ReadySnapshotsOfTheShownPageAndRequestsOfChangedObjects) {
  fiche_3d a = fiche_3d::dans(slots.data(), 2), b = fiche_3d::dans(slots.data(), 7);
  a.indicateurs(fiche_3d::vivant | fiche_3d::image_prete);
  a.page(3);
  a.objet(12);
  b.indicateurs(fiche_3d::image_prete);
  b.page(4);
  b.objet(5);
  liste_redessin liste;
  // Only object 12 is listed, because record 7 sits on page 4 rather than the shown page 3. A null
  // block adds nothing and leaves the earlier entry, so the call does not clear the list.
  images_3d_pretes(slots.data(), 3, liste);
  ASSERT_EQ(liste.nombre, 1);
  EXPECT_EQ(liste.objets[0], 12);
  images_3d_pretes(nullptr, 3, liste);
  EXPECT_EQ(liste.nombre, 1) << "no block mapped";

  objet_ima_dyn c = objet(1511);
  // The font value 7 selects record b. Zoom, rotation and light colour come from the first three
  // inputs, and the request flag is added next to image_prete.
  c.police(7);
  entiers(c, {150, 90045000, -1});
  demande_image_3d(slots.data(), c);
  EXPECT_EQ(b.zoom(), 150);
  EXPECT_EQ(b.rotation(), 90045000);
  EXPECT_EQ(b.couleur_lumiere(), -1);
  EXPECT_EQ(b.indicateurs(), fiche_3d::image_prete | fiche_3d::demande_image);
  c.police(10);
  demande_image_3d(slots.data(), c);  // no such slot: nothing written
}

}  // namespace
