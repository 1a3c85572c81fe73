/*
 * Checks run-mode hit testing and presses. objet_clique searches a page's copies for the clickable
 * object under a point, and presse_run acts on the object hit or on empty space. Each test gets a
 * fresh etat_page. pose fills one slot, makes it animated and forced, puts a bit in variable 1,
 * and raises nb_objets so the slot is searched.
 */
#include "synoptic/commandes/souris_run.h"

#include <memory>

#include "synoptic/objets/etat_page.h"
#include "tests/synoptic/commandes/file_essai.h"

namespace {

class SourisRun : public ClicEssai {
 protected:
  void SetUp() override {
    ClicEssai::SetUp();
    page = std::make_unique<etat_page>();
  }
  // A clickable copy in slot i over the zone (l, t, r, b).
  objet_ima_dyn& pose(int i, int16_t type, int16_t mode, int32_t l, int32_t t, int32_t r, int32_t b) {
    objet_ima_dyn& c = page->copies[i];
    c = objet_zone(type, mode, l, t, r, b);
    // Both options are needed: slot 2 below, animated only, is never hit.
    c.options(objet_graphique::anime | objet_graphique::force);
    bit(c, 1, 0);
    // Slots past nb_objets are not searched, so the count must cover the highest slot filled.
    page->nb_objets = std::max(page->nb_objets, i + 1);
    return c;
  }
  std::unique_ptr<etat_page> page;
};

TEST_F(SourisRun, TheTopmostClickableObjectUnderThePoint) {
  pose(0, 405, 0, 0, 0, 100, 100);
  pose(1, 400, 0, 50, 50, 80, 80);
  pose(2, 400, 0, 60, 60, 70, 70).options(objet_graphique::anime);  // not clickable
  pose(3, 400, 0, 0, 0, 10, 10).type_objet(60);                   // hidden
  // 65,65 lies in slots 0 and 1 and the later slot wins, so a higher slot counts as on top.
  EXPECT_EQ(objet_clique(*page, 65, 65), 1);
  EXPECT_EQ(objet_clique(*page, 50, 50), 1) << "left and top edges are in";
  // x 80 is slot 1's right edge, so the point falls through to slot 0.
  EXPECT_EQ(objet_clique(*page, 80, 79), 0) << "the right edge is out";
  EXPECT_EQ(objet_clique(*page, 5, 5), 0);
  EXPECT_EQ(objet_clique(*page, 100, 5), -1);
}

TEST_F(SourisRun, ALineIsHitAlongItsBandOnly) {
  objet_ima_dyn& ligne = pose(0, 1200, 0, 0, 0, 100, 100);
  // The zone is widened by 2 pixels on each side, so a hit depends on the distance to the line,
  // not on the zone.
  ligne.zone(0, -2); ligne.zone(1, -2); ligne.zone(2, 102); ligne.zone(3, 102);
  EXPECT_EQ(objet_clique(*page, 50, 50), 0);
  // 51,49 is one pixel off the diagonal and still inside its band.
  EXPECT_EQ(objet_clique(*page, 51, 49), 0);
  EXPECT_EQ(objet_clique(*page, 80, 20), -1) << "inside its zone but far from the line";
}

TEST_F(SourisRun, ButtonsShiftAndEmptySpace) {
  objet_ima_dyn& inter = pose(0, 406, 2, 0, 0, 90, 30);
  entiers(inter, {0, 0});
  ASSERT_EQ(objet_clique(*page, 10, 10), 0);
  presse_run(clic, &inter, 0, 10, 10, true, true, true);
  // With Shift, only the writes to v1 and v2 are queued.
  EXPECT_EQ(file.liste(), (L{{498, v1, 1}, {498, v2, 0}})) << "Shift only writes";
  file = {};
  presse_run(clic, &inter, 0, 10, 10, true, false, true);
  EXPECT_EQ(file.postees.size(), 6u);
  // A press on empty space, with the -1 slot and no object, opens the variable list only with the
  // first flag false and the last true.
  EXPECT_EQ(presse_run(clic, nullptr, -1, 200, 10, false, false, true), suite_clic::liste_variables);
  EXPECT_EQ(presse_run(clic, nullptr, -1, 200, 10, false, false, false), suite_clic::rien) << "locked or supervisor";
  EXPECT_EQ(presse_run(clic, nullptr, -1, 200, 10, true, false, true), suite_clic::rien);
}

}  // namespace
