#include "synoptic/edition/rotation_groupe.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"

TEST(RotationGroupe, MembersTurnAboutTheFramesCentreLinesEndByEnd) {
  page_edition_essai p;
  p.objet(0, 104, 140, 95, 150, 105, 1);  // right of the centre (100, 100)
  p.objet(1, 1200, 100, 100, 140, 100, 1);
  p.objet(2, 50, 60, 60, 140, 140, 1);
  p.objet(3, 104, 300, 300, 310, 310);
  p.etat->marques[2] = 1;
  ASSERT_TRUE(tourne_groupe(*p.etat, p.bloc.get(), 90));
  coins(p.lu(0), 95, 49, 105, 59);  // a positive angle turns counter-clockwise: above
  coins(p.lu(1), 100, 100, 100, 60);
  coins(p.lu(2), 60, 60, 140, 140);  // the frame is made again by the caller
  coins(p.lu(3), 300, 300, 310, 310);

  ASSERT_TRUE(tourne_groupe(*p.etat, p.bloc.get(), 0));
  coins(p.lu(0), 95, 49, 105, 59);
  p.etat->marques[2] = 0;
  p.etat->marques[0] = 1;
  EXPECT_FALSE(tourne_groupe(*p.etat, p.bloc.get(), 90)) << "only a selected frame turns its group";
}
