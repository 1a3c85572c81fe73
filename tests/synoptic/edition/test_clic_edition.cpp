/*
 * Checks how a mouse press in edit mode picks objects, handles or a rubber band, how groups and
 * Alt stacks are handled, and which objects a band selects. Marks of 2 from a press become settled
 * selections through fixe_selection.
 */
#include "synoptic/edition/clic_edition.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"

namespace {

// Passes the Alt flag both inside the key set and as its own argument.
struct page : page_edition_essai {
  int presse(int x, int y, touches_souris t = {}) { return presse_edition(*etat, bloc.get(), x, y, t, t.alt); }
};

}  // namespace

TEST(SousPoignee, TheSquareAboutTheMouseExcludesItsRightAndBottomEdge) {
  // A handle at 100 is hit when the mouse is from 98 to 103 along an axis, and missed at 97 or
  // 104.
  EXPECT_TRUE(sous_poignee(100, 100, 98, 98));
  EXPECT_TRUE(sous_poignee(100, 100, 103, 103));
  EXPECT_FALSE(sous_poignee(100, 100, 97, 100));
  EXPECT_FALSE(sous_poignee(100, 100, 100, 104));
}

TEST(PresseEdition, PicksTheTopObjectHandlesAndTheRubberBand) {
  page p;
  p.objet(0, 104, 10, 10, 60, 60);
  p.objet(1, 104, 40, 40, 90, 90);
  // Both objects cover (50, 50): the higher index wins and is marked 2. (90, 91) lies on its B
  // corner, (41, 39) on its A corner, and an empty spot starts a band.
  EXPECT_EQ(p.presse(50, 50), operation_deplace);
  EXPECT_EQ(p.etat->marques[1], 2) << "the top object is taken";
  EXPECT_EQ(p.etat->marques[0], 0);
  fixe_selection(*p.etat);
  EXPECT_EQ(p.presse(90, 91), operation_point_b);
  fixe_selection(*p.etat);
  EXPECT_EQ(p.presse(41, 39), operation_point_a);
  fixe_selection(*p.etat);
  EXPECT_EQ(p.presse(200, 200), operation_bande);
  EXPECT_EQ(p.etat->marques[1], 0) << "a press on empty space clears the selection";
  EXPECT_EQ(p.etat->nb_selection, 0);
}

TEST(PresseEdition, ASelectedObjectUnderAnotherIsMovedAndShiftDeselects) {
  page p;
  p.objet(0, 104, 10, 10, 60, 60);
  p.objet(1, 104, 40, 40, 90, 90);
  p.etat->marques[0] = 1;
  // An already selected object under another one is preferred to the top object.
  EXPECT_EQ(p.presse(50, 50), operation_deplace);
  EXPECT_EQ(p.etat->marques[0], 2);
  EXPECT_EQ(p.etat->marques[1], 0);
  fixe_selection(*p.etat);
  // Shift on a selected object unselects it but still reports a move.
  EXPECT_EQ(p.presse(20, 20, {.shift = true}), operation_deplace);
  EXPECT_EQ(p.etat->marques[0], 0);
  EXPECT_EQ(p.presse(20, 20, {.ctrl = true}), operation_bande) << "Ctrl always starts a band";
}

TEST(PresseEdition, AMemberBringsItsGroupAndAltWalksDownAStack) {
  page p;
  p.objet(0, 104, 10, 10, 30, 30, 1);
  p.objet(1, 104, 50, 10, 70, 30, 1);
  p.objet(2, 50, 10, 10, 70, 30, 1);
  p.objet(3, 104, 100, 100, 150, 150);
  p.objet(4, 104, 100, 100, 150, 150);
  p.objet(5, 104, 100, 100, 150, 150);
  // Clicking member 1 of group 1 takes the whole group: both members and the type-50 frame.
  EXPECT_EQ(p.presse(60, 20), operation_deplace);
  EXPECT_EQ(p.etat->nb_selection, 3);
  for (int32_t& m : p.etat->marques) m = 0;
  // Below the lowest of the stack a click finds nothing, and the next starts at the top again.
  for (int attendu : {5, 4, 3, -1, 5}) {
    p.presse(120, 120, {.alt = true});
    fixe_selection(*p.etat);
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(p.etat->marques[i], i == attendu ? 1 : 0) << attendu;
  }
}

TEST(SelectionneBande, OnlyObjectsWhollyInsideAndMembersThroughTheirFrame) {
  page p;
  p.objet(0, 104, 10, 10, 30, 30, 1);
  p.objet(1, 104, 50, 10, 70, 30, 1);
  p.objet(2, 50, 10, 10, 70, 30, 1);
  p.objet(3, 104, 100, 100, 150, 150);
  p.objet(4, 104, 140, 140, 250, 250);
  // A band from (200, 200) to (5, 5) takes the four objects wholly inside. Object 4 reaches 250
  // and is left out.
  selectionne_bande(*p.etat, p.bloc.get(), 200, 200, 5, 5, false);
  EXPECT_EQ(fixe_selection(*p.etat), 4);
  EXPECT_EQ(p.etat->marques[4], 0);
  for (int32_t& m : p.etat->marques) m = 0;
  selectionne_bande(*p.etat, p.bloc.get(), 5, 5, 40, 40, false);
  EXPECT_EQ(fixe_selection(*p.etat), 0) << "a member alone is not taken by a band";
  selectionne_bande(*p.etat, p.bloc.get(), 5, 5, 40, 40, true);
  EXPECT_EQ(fixe_selection(*p.etat), 1);
}
