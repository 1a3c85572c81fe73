/*
 * Checks the organisation blocks: multiplexer, copy, sub pages with their PAGE IN and PAGE OUT,
 * split range and share. Links are resolved by cell within a page. A fault inside a sub page is
 * logged with the labels along the page path.
 */
#include "tests/runtime/blocs/blocs_essai.h"

namespace {

using BlocsOrganisation = BlocsEssai;

TEST_F(BlocsOrganisation, MultiplexeurCopie) {
  ajoute(502, {0.25f, 2, 100, 1.5f});
  ajoute(501, {0.25f, 3, 100});
  demarre();
  B(0).port(1, 0, 4);
  B(0).port(2, 0, 7);
  B(1).port(1, 0, 5);
  struct cas {
    float in1, attendu;
  } cas_[] = {{1.5f, 8}, {2, 8}, {1.4f, 14}};
  for (const cas& c : cas_) {
    B(0).port(0, 0, c.in1);
    calcule(0.25f);
    EXPECT_EQ(sortie(0), c.attendu) << c.in1;
  }
  EXPECT_EQ(sortie(1), 15);
}

// Main page: In_Base (cell 4) -> Sub Page (cell 8) -> Copy (cell 12).
// Page 8: PAGE IN -> Summator (cell 4, gain 10) -> PAGE OUT.
TEST_F(BlocsOrganisation, UneSousPageRendSonResultatDansLeMemeAppel) {
  ajoute(103, {0.25f, 1, 100}, 0, 4);
  constante(B(0), 6, 3);
  ajoute(500, {0.25f, 2, 100}, 0, 8);
  ajoute(199, {0.25f}, 8, 0);
  ajoute(202, {0.25f, 10, 1000}, 8, 4);
  ajoute(699, {0.25f}, 8, 28);
  ajoute(501, {0.25f, 1, 1000}, 0, 12);
  lie(0, 3, 1, 0);
  lie(2, 3, 3, 0);
  lie(3, 3, 4, 0);
  lie(1, 3, 5, 1);
  demarre();
  // Cell 4 exists on both pages; the link resolves within page 8, to PAGE IN at index 2.
  EXPECT_EQ(B(3).lien(0), 2);  // cell 4 of page 8, not the In_Base of the main page
  // One call carries the value through: PAGE IN gets 6, the summator's gain 10 gives 60, and the
  // sub page and Copy both see 60 in the same call.
  calcule(0.25f);
  EXPECT_EQ(sortie(2), 6);
  EXPECT_EQ(sortie(1), 60);
  EXPECT_EQ(sortie(5), 60);
}

TEST_F(BlocsOrganisation, UnPageOutSansSaSousPageNEcritRien) {
  ajoute(699, {0.25f});
  ajoute(202, {0.25f, 1, 100});
  demarre();
  B(0).port(0, 0, 5);
  // With no sub page block on its page, PAGE OUT writes nothing even after two calls.
  calcule(0.25f, 2);
  EXPECT_EQ(sortie(0), 0);
}

TEST_F(BlocsOrganisation, UnDefautDansUneSousPageDonneSonChemin) {
  ajoute(500, {0.25f, 1, 100}, 0, 9);
  B(0).libelle("Four");
  ajoute(199, {0.25f}, 9, 0);
  ajoute(203, {0.25f, 1, 100}, 9, 4);
  B(2).libelle("Div");
  ajoute(699, {0.25f}, 9, 28);
  demarre();
  // A zero divisor in Div, on page 9 under the sub page labelled Four, logs ZERODIVIDE with the
  // full path and block index 2.
  B(2).port(1, 0, 0);
  calcule(0.25f);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].texte, "Main->Four->Div Code= ZERODIVIDE Block=2");
}

TEST_F(BlocsOrganisation, SplitRangeEtShare) {
  ajoute(503, {0.25f, 1, 100, 2, 5, 1});
  ajoute(503, {0.25f, 1, 100, 2, 5, -1});
  ajoute(504, {0.25f, 1, 100, 50, 2, 3});
  constante(B(2), 8, 0.5f);
  demarre();
  struct cas {
    float x, direct1, direct3, inverse1;
  } cas_[] = {{1, 1, 0, 1}, {3, 2, 0, 0}, {7, 2, 2, 0}};
  for (const cas& c : cas_) {
    B(0).port(0, 0, c.x);
    B(1).port(0, 0, c.x);
    calcule(0.25f);
    EXPECT_EQ(sortie(0, 1), c.direct1) << c.x;
    EXPECT_EQ(sortie(0, 2), c.x);
    EXPECT_EQ(sortie(0, 3), c.direct3) << c.x;
    EXPECT_EQ(sortie(1, 1), c.inverse1) << c.x;
  }
  B(2).port(0, 0, 8);
  // Share x = 8 feeds block 2, whose constant 0.5 sits in operand 8.
  calcule(0.25f);
  // share = 8 x 50 x 0.01 x 0.5 = 2; outputs 2, 3 = 2 x 3; output 1 = (8 - 2) x 2 (no offset).
  EXPECT_EQ(sortie(2, 1), 12);
  EXPECT_EQ(sortie(2, 2), 6);
  EXPECT_EQ(sortie(2, 3), 6);
}

}  // namespace
