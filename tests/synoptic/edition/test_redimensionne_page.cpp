/*
 * Tests scaling. facteur_redimension accepts factors from 0.1 to 2 given as text.
 * redimensionne_objets multiplies object coordinates, rounding halves up and keeping squares
 * square. Under magnetism it keeps joined ends together, and it refits group frames round their
 * members.
 */
#include "synoptic/edition/redimensionne_page.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"

TEST(FacteurRedimension, AcceptsOnlyATenthToTwo) {
  struct cas {
    const char* texte;
    std::optional<double> k;
  } table[] = {{"1.0", 1.0}, {"0.5", 0.5}, {"0.1", 0.1}, {"2", 2.0}, {"2.5", {}},
               {"0.05", {}}, {"", {}},     {"abc", {}}, {"-1", {}}};
  for (const cas& c : table) EXPECT_EQ(facteur_redimension(c.texte), c.k) << c.texte;
}

// 161*0.5 = 80.5 rounds to 81 and 151*0.5 = 75.5 to 76; the type-50 object with no group keeps its
// corners.
TEST(RedimensionneObjets, HalvesRoundingHalvesUpAndKeepsSquaresSquare) {
  page_edition_essai p;
  p.objet(0, 104, 100, 100, 161, 151);
  p.objet(1, 104, 40, 40, 80, 0);  // square drawn upwards
  p.objet(2, 50, 100, 100, 161, 151);
  redimensionne_objets(*p.etat, p.bloc.get(), 0.5, {});
  coins(p.lu(0), 50, 50, 81, 76);
  coins(p.lu(1), 20, 20, 40, 0);
  coins(p.lu(2), 100, 100, 161, 151);
}

// With a step of 5, the halved lines still meet at x = 100, and the far line's ends are snapped on
// their own.
TEST(RedimensionneObjets, WithMagnetismJoinedEndsStayJoined) {
  page_edition_essai p;
  p.objet(0, 1200, 100, 100, 200, 110);
  p.objet(1, 1200, 200, 100, 300, 110);
  p.objet(2, 1200, 200, 400, 300, 410);  // far below: its ends are its own
  reglage_deplacement r;
  r.magnetisme = true;
  r.pas_magnetisme = 5;
  redimensionne_objets(*p.etat, p.bloc.get(), 0.5, r);
  coins(p.lu(0), 50, 50, 100, 55);
  coins(p.lu(1), 100, 50, 150, 55);
  coins(p.lu(2), 100, 200, 150, 205);
}

TEST(RedimensionnePage, FramesAreFittedAgainAroundTheirScaledMembers) {
  page_edition_essai p;
  p.objet(0, 104, 100, 100, 160, 150, 1);
  p.objet(1, 50, 95, 95, 165, 155, 1);
  redimensionne_objets(*p.etat, p.bloc.get(), 0.5, {});
  coins(p.lu(0), 50, 50, 80, 75);
  coins(p.lu(1), 45, 45, 85, 80);
}
