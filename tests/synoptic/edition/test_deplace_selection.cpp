/*
 * Checks snapping to a grid and dragging or resizing the selection from the snapshot taken when
 * the operation starts, including frames that carry their members and the size limit of curves.
 */
#include "synoptic/edition/deplace_selection.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"

namespace {

using page = page_edition_essai;


}  // namespace

TEST(AimantePoint, RoundsToTheNearestMultipleHalvesUpward) {
  int32_t x = 33, y = 17;
  // Each coordinate goes to the nearest multiple of the step, with halves going up: 33 to 30, 17
  // to 20, 15 to 20, 14 to 10.
  aimante_point(x, y, 10);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 20);
  x = 15, y = 14;
  aimante_point(x, y, 10);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 10);
}

TEST(DeplaceSelection, MovesAndResizesFromTheSnapshotSoOffsetsAreTotals) {
  page p;
  p.objet(0, 104, 100, 100, 161, 151);
  p.instantane();
  reglage_deplacement r;
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_objet, 5, 5);
  // Offsets are totals from the snapshot, so the second call gives 100 + 20, not 105 + 20.
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_objet, 20, -10);
  coins(p.lu(0), 120, 90, 181, 141);
  // Only the moved corner is rebuilt from the snapshot: B becomes 161 + 19, 151 + 9, and A keeps
  // the 120, 90 from the earlier move. Likewise A then becomes 100 - 10, 100 - 20, and B keeps
  // 180, 160.
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_point_b, 19, 9);
  coins(p.lu(0), 120, 90, 180, 160);
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_point_a, -10, -20);
  coins(p.lu(0), 90, 80, 180, 160);
}

TEST(DeplaceSelection, MagnetismSnapsPointAAndKeepsTheSize) {
  page p;
  p.objet(0, 104, 23, 17, 84, 68);
  p.instantane();
  reglage_deplacement r;
  r.magnetisme = true;
  r.pas_magnetisme = 10;
  // A moves to 33, 17, snaps to 30, 20, and B follows at the same 61 x 51 size. A resized B of 87,
  // 71 snaps to 90, 70.
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_objet, 10, 0);
  coins(p.lu(0), 30, 20, 91, 71);
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_point_b, 3, 3);
  EXPECT_EQ(p.lu(0).xb(), 90);
  EXPECT_EQ(p.lu(0).yb(), 70);
}

TEST(DeplaceSelection, AFrameCarriesAndScalesItsMembersAndIsFittedAroundThem) {
  page p;
  p.objet(0, 104, 10, 10, 30, 30, 1);
  p.objet(1, 104, 50, 10, 70, 30, 1);
  p.objet(2, 50, 5, 5, 75, 35, 1);
  p.objet(3, 104, 200, 200, 220, 220);
  p.instantane();
  reglage_deplacement r;
  // A member moved without mode_groupe stays put.
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_objet, 99, 99);
  coins(p.lu(0), 10, 10, 30, 30);  // a member alone follows its frame only
  deplace_selection(*p.etat, p.bloc.get(), r, 2, deplace_objet, 15, 0);
  coins(p.lu(0), 25, 10, 45, 30);
  coins(p.lu(1), 65, 10, 85, 30);
  coins(p.lu(2), 20, 5, 90, 35);
  coins(p.lu(3), 200, 200, 220, 220);
  p.instantane();
  // The frame's B moves from 90 to 160, doubling its width of 70 from A at 20. Member 1 (65..85)
  // scales to 20 + 45 * 2 = 110 .. 150. Member 0 becomes 30..70, so the frame refits to 25..155.
  deplace_selection(*p.etat, p.bloc.get(), r, 2, deplace_point_b, 70, 0);
  coins(p.lu(1), 110, 10, 150, 30);  // width doubled from the frame's point A
  coins(p.lu(2), 25, 5, 155, 35);  // the frame fitted again, 5 pixels around its members

  // A member moved alone (Alt) takes its frame's edge along.
  p.instantane();
  r.mode_groupe = true;
  // The member's new bottom edge of 70 pushes the frame's bottom to 70 + 5.
  deplace_selection(*p.etat, p.bloc.get(), r, 1, deplace_objet, 0, 40);
  coins(p.lu(1), 110, 50, 150, 70);
  coins(p.lu(2), 25, 5, 155, 75);
}

TEST(DeplaceSelection, CurvesStopAtTheirSizeLimit) {
  page p;
  p.objet(0, 1400, 0, 0, 100, 100);
  p.objet(1, 1405, 0, 0, 100, 100);
  p.instantane();
  reglage_deplacement r;
  // Type 1400 accepts a B of 1040 and returns false. At 1060 the cut is applied and true is
  // returned. Type 1405 already cuts at 1040.
  EXPECT_FALSE(deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_point_b, 940, 400));
  coins(p.lu(0), 0, 0, 1040, 500);
  EXPECT_TRUE(deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_point_b, 960, 400));
  coins(p.lu(0), 0, 0, 1000, 500);
  deplace_selection(*p.etat, p.bloc.get(), r, 1, deplace_point_b, 940, 0);
  EXPECT_EQ(p.lu(1).xb(), 1000);
  // Once the cut triggers on one axis, the other is held to 1000 too.
  EXPECT_TRUE(deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_point_b, 1020, 1100));
  coins(p.lu(0), 0, 0, 1000, 1000);
  EXPECT_TRUE(deplace_selection(*p.etat, p.bloc.get(), r, 1, deplace_point_b, 1200, 950));
  coins(p.lu(1), 0, 0, 1000, 1000);
}

TEST(DeplaceSelection, NothingMovesWithoutASnapshotOfThisPage) {
  page p;
  p.objet(0, 104, 10, 10, 30, 30);
  reglage_deplacement r;
  // Without a snapshot, nothing moves. An index of 200 has no object, and a snapshot of page 0 no
  // longer applies once the page is 1.
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_objet, 5, 5);
  coins(p.lu(0), 10, 10, 30, 30);
  p.instantane();
  deplace_selection(*p.etat, p.bloc.get(), r, 200, deplace_objet, 5, 5);
  p.etat->page = 1;
  deplace_selection(*p.etat, p.bloc.get(), r, 0, deplace_objet, 5, 5);
  coins(p.lu(0), 10, 10, 30, 30);
}
