/*
 * Checks `resout_sauts_listes`, which resolves the jump labels of each list page and reports the
 * first jump whose label is missing, with its page, line and label. It also checks `saut_valide`
 * on a resolved target.
 */
#include "runtime/programmes/sauts_liste.h"

#include "tests/runtime/programme_essai.h"

namespace {

class SautsListe : public ProgrammeEssai {};

// Pages 0 and 3 resolve, and each jump line's work word becomes 1, the index of its labelled
// target. Page 5's "X" has no line, so it is the one reported. Labelling page 5's END line "X"
// then resolves everything.
TEST_F(SautsListe, EveryListPageResolvesItsJumpsAndTheFirstMissingLabelIsNamed) {
  equation(0, 0, un(), un(), un(), saut("B"));
  equation(0, 1, un(), un(), un(), vide()).label("B");
  L(0, 2).code(LIGNE_FIN);
  L(0, 2).label("END");
  equation(3, 0, un(), un(), un(), saut("END"));
  L(3, 1).code(LIGNE_FIN);
  L(3, 1).label("END");
  equation(5, 0, un(), un(), un(), saut("X"));
  L(5, 1).code(LIGNE_FIN);
  auto s = resout_sauts_listes(projet().bloc);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->programme, 5);
  EXPECT_EQ(s->ligne, 0);
  EXPECT_EQ(s->label, "X");
  EXPECT_EQ(L(0, 0).mot_travail(), 1);
  EXPECT_EQ(L(3, 0).mot_travail(), 1);
  EXPECT_TRUE(saut_valide(projet().bloc, 0, L(0, 0).operande_ligne(9), 1));
  EXPECT_FALSE(saut_valide(projet().bloc, 0, L(0, 0).operande_ligne(9), 2));
  EXPECT_FALSE(saut_valide(projet().bloc, 0, L(0, 0).operande_ligne(9), -1));
  EXPECT_FALSE(saut_valide(projet().bloc, 0, L(0, 0).operande_ligne(9), 16));

  L(5, 1).label("X");
  EXPECT_FALSE(resout_sauts_listes(projet().bloc)) << "the END line's label counts";
  EXPECT_EQ(L(5, 0).mot_travail(), 1);
}

// A jump to "" stays unresolved even though lines carry no label, so it is reported. Once page 0
// starts with a literal line, it is no longer scanned and nothing is reported.
TEST_F(SautsListe, AnEmptyLabelMatchesNothingAndALiteralPageIsNotAList) {
  equation(0, 0, un(), un(), un(), saut(""));
  L(0, 1).code(LIGNE_FIN);
  EXPECT_TRUE(resout_sauts_listes(projet().bloc));
  L(0, 0).code(LIGNE_LITTERALE);
  EXPECT_FALSE(resout_sauts_listes(projet().bloc));
}

}  // namespace
