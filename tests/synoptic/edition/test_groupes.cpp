/*
 * Covers grouping. numero_groupe_libre picks the lowest group number from 1 to 127 not in use.
 * groupe_selection stamps that number on the marked objects and appends a type-50 frame labelled
 * "Group n", which joins the selection. ajuste_tous_cadres refits frames round their members.
 * Moving, undoing, dissociating and magnetism are then checked against that frame.
 */
#include "synoptic/edition/groupes.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/edition/deplace_selection.h"
#include "synoptic/objets/liste_objets.h"

namespace {

struct groupes : ::testing::Test {
  page_edition_essai p;
  void TearDown() override { projet_neuf(); }
};

}  // namespace

// Numbers 1, 2 and 4 are used, so 3 is free; once all 127 are taken the answer is 0 and
// groupe_selection refuses with -1.
TEST_F(groupes, TheFreeNumberIsTheLowestThatNoObjectCarries) {
  p.objet(0, 104, 0, 0, 1, 1, 1);
  p.objet(1, 104, 0, 0, 1, 1, 2);
  p.objet(2, 104, 0, 0, 1, 1, 4);
  EXPECT_EQ(numero_groupe_libre(*p.etat, p.bloc.get()), 3);
  for (int g = 1; g <= 127; ++g) p.objet(g - 1, 104, 0, 0, 1, 1, g);
  EXPECT_EQ(numero_groupe_libre(*p.etat, p.bloc.get()), 0);
  p.etat->marques[0] = 1;
  EXPECT_EQ(groupe_selection(*p.etat, p.bloc.get(), contexte_3d{}, {}), -1) << "no free number: Group refuses";
}

TEST_F(groupes, GroupThenMoveThenUndo) {
  p.objet(0, 104, 10, 10, 30, 30);
  p.objet(1, 104, 50, 60, 70, 80);
  p.objet(2, 104, 200, 200, 220, 220);
  p.etat->marques[0] = p.etat->marques[1] = 1;
  reglage_groupe r;
  r.defilement_x = 100;  // zones are drawn coordinates: the frame goes back to the page's
  // The frame spans the members' bounds, 10..70 by 10..80, shifted by the 100 of scroll with no
  // margin; the 5-pixel margin appears only once the frame is refitted after the move.
  const int cadre = groupe_selection(*p.etat, p.bloc.get(), contexte_3d{}, r);
  ASSERT_EQ(cadre, 3);
  EXPECT_EQ(p.lu(3).type_objet(), 50);
  EXPECT_EQ(p.lu(3).groupe(), 1);
  EXPECT_EQ(p.lu(3).libelle(), u"Group 1");
  coins(p.lu(3), 110, 10, 170, 80);
  EXPECT_EQ(p.lu(0).groupe(), 1);
  EXPECT_EQ(p.lu(1).groupe(), 1);
  EXPECT_EQ(p.lu(2).groupe(), 0);
  EXPECT_EQ(p.etat->nb_selection, 3);
  EXPECT_EQ(projet().nb_objets_page[0], 4);

  // The frame dragged by (15, 5): the members follow, and one undo brings
  // back the page as it was before the move.
  p.instantane();
  // Dragging the frame at index 3 moves its members by (15,5), then the frame is fitted round
  // them: members 25..85 by 15..85 give 20..90 by 10..90.
  deplace_selection(*p.etat, p.bloc.get(), {}, 3, deplace_objet, 15, 5);
  coins(p.lu(0), 25, 15, 45, 35);
  coins(p.lu(1), 65, 65, 85, 85);
  coins(p.lu(3), 20, 10, 90, 90);  // fitted round the members
  EXPECT_EQ(annule(*p.etat, p.bloc.get()), 0);
  coins(p.lu(0), 10, 10, 30, 30);
  coins(p.lu(3), 110, 10, 170, 80);
  EXPECT_EQ(annule(*p.etat, p.bloc.get()), 0) << "and the next undo removes the group";
  EXPECT_EQ(p.lu(3).type_objet(), 0);
  EXPECT_EQ(p.lu(0).groupe(), 0);
}

// With a 10-pixel step, a member at 12,13,31,37 is expected to give a frame at 10,10,30,40.
TEST_F(groupes, WithMagnetismTheFrameGrowsAndSnaps) {
  p.objet(0, 104, 12, 13, 31, 37);
  p.etat->marques[0] = 1;
  reglage_groupe r;
  r.magnetisme = true;
  r.pas_magnetisme = 10;
  groupe_selection(*p.etat, p.bloc.get(), contexte_3d{}, r);
  coins(p.lu(1), 10, 10, 30, 40);
}

// Marking a member and the frame of group 1 deletes only the frame and returns 1; the marked
// member loses its group and the last object moves into the freed slot.
TEST_F(groupes, DissociateRemovesASelectedFrameAndFreesItsMembers) {
  p.objet(0, 104, 10, 10, 30, 30, 1);
  p.objet(1, 104, 50, 10, 70, 30, 1);
  p.objet(2, 50, 5, 5, 75, 35, 1);
  p.objet(3, 104, 90, 10, 99, 30, 1);
  p.etat->marques[0] = p.etat->marques[2] = 1;
  EXPECT_EQ(dissocie_selection(*p.etat, p.bloc.get(), contexte_3d{}), 1);
  EXPECT_EQ(compte_objets(p.bloc.get(), 0), 3);
  EXPECT_EQ(p.lu(0).groupe(), 0);
  EXPECT_EQ(p.lu(1).groupe(), 1) << "a member not selected keeps its number";
  EXPECT_EQ(p.lu(2).xa(), 90) << "the frame went, the last object took its slot";
}

TEST_F(groupes, FramesAreFittedFivePixelsAroundTheirMembers) {
  p.objet(0, 104, 40, 30, 10, 60, 2);
  p.objet(1, 104, 100, 10, 120, 20, 2);
  p.objet(2, 50, 0, 0, 1, 1, 2);
  p.objet(3, 50, 7, 7, 9, 9, 3);  // a frame without members stays where it is
  ajuste_tous_cadres(*p.etat, p.bloc.get());
  coins(p.lu(2), 5, 5, 125, 65);
  coins(p.lu(3), 7, 7, 9, 9);
}
