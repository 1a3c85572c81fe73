/*
 * Exercises the quick-edit commands. parcourt_selection walks the marked objects to find a
 * reference for the chosen field, and invite_de turns that reference into a prompt and a proposed
 * value. applique_rapide parses the typed text and writes it to the selection after taking an undo
 * snapshot. Toggle and pen-width commands act directly during the walk.
 */
#include "synoptic/edition/edition_rapide.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"

// The reference x is 5, taken from the grouped object at (5,5), yet the width change skips grouped
// and unmarked objects; the undo snapshot still holds object 0's old right edge of 60.
TEST(EditionRapide, SizesAndPlacesTheUngroupedSelectionFromTheTopLeftReference) {
  page_edition_essai p;
  p.objet(0, 104, 30, 40, 60, 60);
  p.objet(1, 104, 10, 20, 50, 50);
  p.objet(2, 104, 5, 5, 15, 15, 1);
  p.objet(3, 104, 200, 200, 220, 220);
  p.etat->marques[0] = p.etat->marques[1] = p.etat->marques[2] = 1;
  const reference_rapide r = parcourt_selection(*p.etat, p.bloc.get(), rapide_largeur);
  ASSERT_TRUE(r.trouvee);
  EXPECT_EQ(r.premier, 0);
  EXPECT_EQ(r.xa, 5) << "a group member can be the reference";
  EXPECT_EQ(invite_de(rapide_gauche, r).propose, "5");
  EXPECT_STREQ(invite_de(rapide_taille, r).invite, "X&Y Size");

  EXPECT_TRUE(applique_rapide(*p.etat, p.bloc.get(), rapide_largeur, "80"));
  EXPECT_EQ(p.lu(0).xb() - p.lu(0).xa(), 80);
  EXPECT_EQ(p.lu(1).xb() - p.lu(1).xa(), 80);
  EXPECT_EQ(p.lu(2).xb(), 15) << "grouped objects keep their width";
  EXPECT_EQ(p.lu(3).xb(), 220);
  const etat_page& e = *p.etat;
  EXPECT_EQ(reinterpret_cast<const objet_graphique*>(e.annulations[e.annulation_recente])->xb(), 60);

  // Moving the left edge to 0 keeps the width of 80; text that does not parse as a number, empty
  // text included, is refused and leaves the page as it was.
  EXPECT_TRUE(applique_rapide(*p.etat, p.bloc.get(), rapide_gauche, "0"));
  coins(p.lu(1), 0, 20, 80, 50);
  EXPECT_FALSE(applique_rapide(*p.etat, p.bloc.get(), rapide_haut, "abc"));
  EXPECT_FALSE(applique_rapide(*p.etat, p.bloc.get(), rapide_haut, ""));
  EXPECT_EQ(p.lu(1).ya(), 20);
}

// The developer toggle inverts the option bit of value 4 (7 becomes 3, 0 becomes 4). A thinner pen
// from width 1 gives 0 with line style 5. The format text reaches only the type-701 object,
// leaving object 0's label empty.
TEST(EditionRapide, TogglesAndPenWidthsWholeSelectionAndFormatOnlyValueTypes) {
  page_edition_essai p;
  p.objet(0, 104, 0, 0, 10, 10).options(7);
  p.objet(1, 701, 20, 0, 30, 10).epaisseur(1);
  p.etat->marques[0] = p.etat->marques[1] = 1;
  parcourt_selection(*p.etat, p.bloc.get(), rapide_developpeur);
  EXPECT_EQ(p.lu(0).options(), 3);
  EXPECT_EQ(p.lu(1).options(), 4);
  parcourt_selection(*p.etat, p.bloc.get(), rapide_moins_epais);
  EXPECT_EQ(p.lu(1).epaisseur(), 0);
  EXPECT_EQ(p.lu(1).style_trait(), 5);
  EXPECT_TRUE(applique_rapide(*p.etat, p.bloc.get(), rapide_format, "%5.2f"));
  EXPECT_EQ(p.lu(1).libelle(), u"%5.2f");
  EXPECT_EQ(p.lu(0).libelle(), u"");
}
