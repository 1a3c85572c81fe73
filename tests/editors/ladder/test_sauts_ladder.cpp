/*
 * Tests jump resolution over every program slot. resout_sauts returns nothing on success, or the
 * first program, line and label it could not resolve. On success each jump's target index is
 * stored in the line's work word. Labels are upper-cased, END lines get their program's
 * commentary, and unknown codes are turned into an END line.
 */
#include "editors/ladder/sauts_ladder.h"

#include "enregistrements/page_litterale.h"
#include "tests/editors/ladder/liste_essai.h"

namespace {

class SautsLadder : public ListeEssai {};

TEST_F(SautsLadder, AJumpToEndResolvesToTheEndLineAndLabelsComeOutInUpperCase) {
  liste(0, {LIGNE_EQUATION, LIGNE_COMMENTAIRE, LIGNE_CALCUL, LIGNE_EQUATION});
  saut(L(0, 0), "END");
  L(0, 2).label("l2");
  saut(L(0, 3), "L2");
  // Success: END sits at index 4 and label "l2", upper-cased to "L2", sits at index 2.
  EXPECT_FALSE(resout_sauts(projet().bloc));
  EXPECT_EQ(L(0, 0).mot_travail(), 4);
  EXPECT_EQ(L(0, 2).label(), "L2");
  EXPECT_EQ(L(0, 3).mot_travail(), 2);
  EXPECT_EQ(L(0, 4).commentaire(), "Main") << "the END line is named after its program";
  EXPECT_EQ(L(0, 4).label(), "END");
}

TEST_F(SautsLadder, AMissingLabelStopsAndNamesTheProgramTheLineAndTheLabel) {
  liste(0, {LIGNE_EQUATION});
  liste(2, {LIGNE_COMPTEUR, LIGNE_EQUATION});
  nomme(2, "Pumps");
  saut(L(2, 1), "L9");
  liste(3, {LIGNE_EQUATION});
  saut(L(3, 0), "END");
  // Slot 2 fails on L9 before slot 3 is reached, so slot 3 keeps a work word of 0 and its END line
  // keeps "End".
  const auto s = resout_sauts(projet().bloc);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->programme, 2);
  EXPECT_EQ(s->ligne, 1);
  EXPECT_EQ(s->label, "L9");
  EXPECT_EQ(texte_saut_introuvable(projet().bloc, *s), " Program Pumps\n Instruction=1\n JUMP#L9");
  EXPECT_EQ(L(3, 0).mot_travail(), 0) << "the slots after the fault are left as they were";
  EXPECT_EQ(L(3, 1).commentaire(), "End");
}

TEST_F(SautsLadder, OnlyItsEndLineLeftTheSlotIsNamedAfterItsProgramAndOddCodesEndTheList) {
  EXPECT_EQ(L(0, 0).commentaire(), "LADDER");
  liste(5, {LIGNE_EQUATION, LIGNE_EQUATION});
  // Code 77 is no known line code, so resolution ends the list there and rewrites that line as an
  // END line.
  L(5, 1).code(77);
  EXPECT_FALSE(resout_sauts(projet().bloc));
  // A new main program's END line reads "LADDER" until resolution renames it "Main".
  EXPECT_EQ(L(0, 0).commentaire(), "Main");
  EXPECT_EQ(L(5, 1).code(), LIGNE_FIN);
  EXPECT_EQ(L(5, 1).commentaire(), "LADDER");
  EXPECT_EQ(L(5, 1).label(), "END");
}

TEST_F(SautsLadder, LiteralProgramsKeepTheirHeaderEvenEmpty) {
  page_litterale& plein = page_litterale_bloc(projet().bloc, 1);
  plein.entete().commentaire("LITTERAL");
  plein.code(LIGNE_LITTERALE);
  page_litterale& vide = page_litterale_bloc(projet().bloc, 4);
  vide.entete().commentaire("LITTERAL");
  vide.code(LIGNE_FIN);
  // Both literal pages keep their "LITTERAL" header, the one whose code is END as well as the full
  // one.
  EXPECT_FALSE(resout_sauts(projet().bloc));
  EXPECT_EQ(plein.entete().commentaire(), "LITTERAL");
  EXPECT_EQ(vide.entete().commentaire(), "LITTERAL") << "an empty literal program stays literal";
}

}  // namespace
