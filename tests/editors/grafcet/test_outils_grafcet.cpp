/*
 * Exercises the GRAFCET drawing tools. init_cellule gives a cell a kind with its default operand
 * and, for a step, proposes a number from an etapes_utilisees table rebuilt from every page of the
 * project block. lien_bas turns an empty cell into a continuation. liaison_et_ou draws an AND or
 * OR line from a first click to a second click one row below in another column.
 */
#include "editors/grafcet/outils_grafcet.h"

#include <cstring>
#include <utility>

#include "tests/editors/grafcet/grafcet_edition_essai.h"

using OutilsGrafcet = GrafcetEdition;

TEST_F(OutilsGrafcet, ANewStepIsProposedTheNumberAfterTheHighestUsed) {
  etape(0, 0, 0, 0);
  etape(0, 0, 2, 1);
  etape(1, 3, 0, 3);
  etape(7, 25, 19, 4);
  etapes_utilisees e;
  e.reconstruit(projet().bloc);
  case_grafcet c{};
  ASSERT_TRUE(init_cellule(c, genre_outil(OUTIL_ETAPE), e));
  EXPECT_EQ(c.nature(), CASE_ETAPE);
  // Numbers 0, 1, 3 and 4 are used across pages 0, 1 and 7, so the proposal is the highest plus
  // one, 5, and the gap at 2 is skipped.
  EXPECT_EQ(c.variable().valeur(), 5) << "not the free number 2";
  EXPECT_EQ(c.variable().type(), ETAPE);
  EXPECT_EQ(c.variable().masque(), T_STEP);
  EXPECT_EQ(c.variable().modificateur(), M_INHIBE);
  EXPECT_FALSE(e.utilisee(5)) << "marked only when the dialog is confirmed";

  ASSERT_TRUE(init_cellule(c, genre_outil(OUTIL_ETAPE_INITIALE), e));
  EXPECT_EQ(c.nature(), CASE_ETAPE_INITIALE);
}

TEST_F(OutilsGrafcet, WithStep31UsedTheLowestFreeNumberIsTakenAndAFullTableRefuses) {
  etapes_utilisees e;
  e.marque(31);
  case_grafcet c{};
  // With 31 used, the highest plus one would be 32, outside 0..31, so the lowest free number 0 is
  // proposed instead.
  ASSERT_TRUE(init_cellule(c, CASE_ETAPE, e));
  EXPECT_EQ(c.variable().valeur(), 0);
  for (int n = 0; n < 32; ++n) e.marque(n);
  case_grafcet d{};
  // With all 32 numbers marked, init_cellule returns false and leaves the cell untouched.
  EXPECT_FALSE(init_cellule(d, CASE_ETAPE, e));
  EXPECT_EQ(d.nature(), CASE_VIDE) << "unchanged";
}

TEST_F(OutilsGrafcet, KindsOfCellsAndEmptying) {
  etapes_utilisees e;
  case_grafcet c{};
  ASSERT_TRUE(init_cellule(c, CASE_TRANSITION, e));
  EXPECT_EQ(c.variable().masque(), T_BOOL);
  EXPECT_EQ(c.variable().type(), TRANSITION);
  EXPECT_EQ(c.variable().valeur(), 0);
  EXPECT_EQ(c.variable().modificateur(), 0);
  for (uint8_t genre : {uint8_t{CASE_DESTINATION}, uint8_t{CASE_ORIGINE}}) {
    ASSERT_TRUE(init_cellule(c, genre, e));
    EXPECT_EQ(c.nature(), genre);
    EXPECT_EQ(c.variable().type(), ETAPE);
    EXPECT_EQ(c.variable().valeur(), 0);
  }
  // Emptying a step frees its number and keeps its operand.
  etape(0, 1, 1, 7);
  C(0, 1, 1).lien_bas_d(LIEN_OU);
  e.reconstruit(projet().bloc);
  ASSERT_TRUE(e.utilisee(7));
  // Emptying clears the kind and the links and unmarks 7, but the operand's value stays in the
  // bytes.
  init_cellule(C(0, 1, 1), CASE_VIDE, e);
  EXPECT_FALSE(e.utilisee(7));
  EXPECT_EQ(C(0, 1, 1).nature(), CASE_VIDE);
  EXPECT_EQ(C(0, 1, 1).lien_bas_d(), LIEN_AUCUN);
  EXPECT_EQ(C(0, 1, 1).variable().valeur(), 7);
}

TEST_F(OutilsGrafcet, LinkDownMakesOnlyAnEmptyCellAContinuation) {
  transition(0, 2, 2);
  // (2, 3) is empty below the transition, so it becomes a continuation; the occupied (2, 2) is
  // refused.
  EXPECT_TRUE(lien_bas(C(0, 2, 3)));
  EXPECT_EQ(C(0, 2, 3).nature(), CASE_CONTINUATION);
  EXPECT_FALSE(lien_bas(C(0, 2, 2)));
  EXPECT_EQ(C(0, 2, 2).nature(), CASE_TRANSITION);
}

TEST_F(OutilsGrafcet, OrFromAStepToATransitionDrawsAnUpperLineOverThreeCells) {
  etape(0, 2, 3, 1);
  transition(0, 4, 4);
  // With the step at (2, 3) and the transition at (4, 4), the OR line lies on the transition's row
  // 4, upper edge, across columns 2..4, and CASE_LIEE is added to the transition's kind.
  ASSERT_TRUE(liaison_et_ou(projet().bloc, 0, OUTIL_OU, {2, 3}, {4, 4}));
  const case_grafcet &a = C(0, 2, 4), &b = C(0, 3, 4), &t = C(0, 4, 4);
  EXPECT_EQ(a.nature(), CASE_LIEE);
  EXPECT_EQ(a.lien_haut_g(), LIEN_AUCUN);
  EXPECT_EQ(a.lien_haut_d(), LIEN_OU);
  EXPECT_EQ(b.nature(), CASE_LIEE);
  EXPECT_EQ(b.lien_haut_g(), LIEN_OU);
  EXPECT_EQ(b.lien_haut_d(), LIEN_OU);
  EXPECT_EQ(t.nature(), CASE_TRANSITION | CASE_LIEE);
  EXPECT_EQ(t.lien_haut_g(), LIEN_OU);
  EXPECT_EQ(t.lien_haut_d(), LIEN_AUCUN);
  for (const case_grafcet* c : {&a, &b, &t}) {
    EXPECT_EQ(c->lien_bas_g(), LIEN_AUCUN);
    EXPECT_EQ(c->lien_bas_d(), LIEN_AUCUN);
  }
  EXPECT_EQ(C(0, 2, 3).nature(), CASE_ETAPE) << "the step's row is not touched";
}

TEST_F(OutilsGrafcet, TheRuleTableDecidesCodeEdgeAndRow) {
  struct cas {
    const char* nom;
    int32_t outil;
    uint8_t haut, bas;  // kinds at (5, 5) and at the second click (3, 6)
    bool trace;
    int rangee;  // where the line lies
    bool bord_haut;
    uint8_t code;
  };
  // The first click is at (5, 5) and the second at (3, 6). A transition or origin above a step
  // draws on the first click's row, lower edge, while steps above a transition draw on the second
  // click's row, upper edge. A step to a step, or an origin to a transition, draws nothing.
  const cas cas_[] = {
      {"AND convergence of a transition to steps", OUTIL_ET, CASE_TRANSITION, CASE_ETAPE, true, 5, false, LIEN_ET},
      {"AND into a jump", OUTIL_ET, CASE_TRANSITION, CASE_DESTINATION, true, 5, false, LIEN_ET},
      {"AND of steps above a transition", OUTIL_ET, CASE_ETAPE_INITIALE, CASE_TRANSITION, true, 6, true, LIEN_ET},
      {"OR from an origin link", OUTIL_OU, CASE_ORIGINE, CASE_ETAPE, true, 5, false, LIEN_OU},
      {"OR of a transition to a step", OUTIL_OU, CASE_TRANSITION, CASE_ETAPE, true, 5, false, LIEN_OU},
      {"AND from a step to a step", OUTIL_ET, CASE_ETAPE, CASE_ETAPE, false, 0, false, 0},
      {"OR from an origin link to a transition", OUTIL_OU, CASE_ORIGINE, CASE_TRANSITION, false, 0, false, 0},
  };
  for (const cas& c : cas_) {
    // Page 0 is cleared for each case, so no link left by the previous case is read.
    std::memset(adresse_case(projet().bloc, 0, 0, 0), 0, taille_page_grafcet);
    C(0, 5, 5).nature(c.haut);
    C(0, 3, 6).nature(c.bas);
    EXPECT_EQ(liaison_et_ou(projet().bloc, 0, c.outil, {5, 5}, {3, 6}), c.trace) << c.nom;
    if (!c.trace) continue;
    // Right to left: the first click's cell faces left, the second's right.
    const case_grafcet& premier = C(0, 5, c.rangee);
    const case_grafcet& milieu = C(0, 4, c.rangee);
    const case_grafcet& second = C(0, 3, c.rangee);
    // Picks the upper or lower pair of link codes, by the edge the case expects.
    auto codes = [&](const case_grafcet& k) {
      return c.bord_haut ? std::pair(k.lien_haut_g(), k.lien_haut_d()) : std::pair(k.lien_bas_g(), k.lien_bas_d());
    };
    // A step or jump cell on the line keeps no codes, so only other cells are checked for the half
    // facing the line.
    const bool etape_ou_saut_premier = premier.nature() & (CASE_ETAPE | CASE_DESTINATION);
    if (!etape_ou_saut_premier) {
      EXPECT_EQ(codes(premier), std::pair(c.code, uint8_t{0})) << c.nom;
    }
    EXPECT_EQ(codes(milieu), std::pair(c.code, c.code)) << c.nom;
    const bool etape_ou_saut = second.nature() & (CASE_ETAPE | CASE_DESTINATION);
    if (etape_ou_saut) {
      EXPECT_EQ(codes(second), std::pair(uint8_t{0}, uint8_t{0})) << c.nom << ": steps keep no codes";
    } else {
      EXPECT_EQ(codes(second), std::pair(uint8_t{0}, c.code)) << c.nom;
    }
  }
}

TEST_F(OutilsGrafcet, ASecondClickNotOneRowBelowInAnotherColumnMatchesNothing) {
  transition(0, 2, 2);
  etape(0, 4, 4, 1);
  etape(0, 2, 3, 2);
  // The second click must be exactly one row below the first, in another column and on the page.
  EXPECT_FALSE(liaison_et_ou(projet().bloc, 0, OUTIL_ET, {2, 2}, {4, 4})) << "two rows below";
  EXPECT_FALSE(liaison_et_ou(projet().bloc, 0, OUTIL_ET, {2, 2}, {2, 3})) << "same column";
  EXPECT_FALSE(liaison_et_ou(projet().bloc, 0, OUTIL_ET, {2, 2}, {26, 3})) << "outside the page";
  // None of the refused clicks left a lower link anywhere on the page.
  for (int x = 0; x < colonnes_grafcet; ++x)
    for (int y = 0; y < rangees_grafcet; ++y) EXPECT_EQ(C(0, x, y).lien_bas_g() | C(0, x, y).lien_bas_d(), 0);
}
