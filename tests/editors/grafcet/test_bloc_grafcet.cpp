/*
 * Exercises the block of cells used to copy and paste on a GRAFCET page. copie_cases fills a
 * page-sized bloc_grafcet from a rectangle of the project block, and bornes_bloc shrinks that
 * rectangle to the cells in use. zone_libre checks where the block may land, colle_cases writes it
 * and renumbers its steps through an etapes_utilisees table, and verifie_bloc checks raw bytes
 * brought in from elsewhere. A selection reads as first column, last column, first row, last row,
 * and each paste test rebuilds the step table from the page it built.
 */
#include "editors/grafcet/bloc_grafcet.h"
#include "editors/grafcet/outils_grafcet.h"

#include <cstring>
#include <vector>

#include "tests/editors/grafcet/grafcet_edition_essai.h"

using BlocGrafcet = GrafcetEdition;

TEST_F(BlocGrafcet, ACopyIsAPageImageWithOnlyTheSelectedCellsUsed) {
  cycle_simple(0, 1, 0);
  cycle_simple(0, 4, 2);
  bloc_grafcet b;
  // Filling with 0xAA shows that copie_cases clears every cell outside the selection rather than
  // leaving old bytes there.
  std::memset(b.octets, 0xAA, sizeof b.octets);
  copie_cases(projet().bloc, 0, {1, 2, 0, 2}, b);
  // 26 columns by 20 rows of 12-byte cells: 26 x 20 x 12 = 6240.
  static_assert(sizeof b.octets == 6240);
  for (int x = 0; x < colonnes_grafcet; ++x)
    for (int y = 0; y < rangees_grafcet; ++y) {
      const bool copiee = x >= 1 && x <= 2 && y <= 2;
      if (copiee) EXPECT_EQ(std::memcmp(&b.cellule(x, y), &C(0, x, y), 12), 0) << x << "," << y;
      else EXPECT_EQ(b.cellule(x, y).nature(), 0) << x << "," << y;
    }
  // Cells are stored column by column, 240 bytes (20 rows x 12) to a column, so cell (1, 1) starts
  // at byte 252.
  EXPECT_EQ(b.octets[1 * 240 + 1 * 12], CASE_ETAPE_INITIALE) << "cell (1, 1) at column x 240 + row x 12";
  // cycle_simple filled only columns 1 and 4, so column 2 of the selection is empty and the bounds
  // shrink to column 1.
  EXPECT_EQ(bornes_bloc(b), (selection_cases{1, 1, 0, 2})) << "column 2 holds nothing";
}

TEST_F(BlocGrafcet, PastedStepsThatExistTakeNumbersAfterTheHighestAndTheirJumpsFollow) {
  etape(0, 0, 0, 0);
  etape(0, 0, 1, 1);
  etape(0, 1, 0, 2);
  etape(0, 1, 2, 3);
  saut(0, 1, 4, 3);
  etapes_utilisees e;
  e.reconstruit(projet().bloc);
  bloc_grafcet b;
  copie_cases(projet().bloc, 0, {1, 1, 0, 4}, b);
  const selection_cases bornes = bornes_bloc(b);
  ASSERT_TRUE(zone_libre(projet().bloc, 0, bornes, 10, 5));
  // The block's top-left cell lands at (10, 5); steps 2 and 3 are both in use, so with offset 0
  // they take 4 and 5, after the highest used number 3.
  ASSERT_EQ(colle_cases(projet().bloc, 0, b, bornes, 10, 5, 0, e), issue_collage::colle);
  EXPECT_EQ(C(0, 10, 5).variable().valeur(), 4);
  EXPECT_EQ(C(0, 10, 7).variable().valeur(), 5);
  EXPECT_EQ(C(0, 10, 9).nature(), CASE_DESTINATION);
  EXPECT_EQ(C(0, 10, 9).variable().valeur(), 5) << "the jump follows its step";
  EXPECT_EQ(C(0, 1, 0).variable().valeur(), 2) << "the source keeps its numbers";
  EXPECT_TRUE(e.utilisee(4));
  EXPECT_TRUE(e.utilisee(5));
  EXPECT_EQ(C(0, 10, 6).nature(), CASE_VIDE);
}

TEST_F(BlocGrafcet, AnOffsetMovesFreeNumbersAndACutBlockKeepsItsNumbers) {
  etape(0, 3, 3, 6);
  etape(0, 3, 5, 7);
  etapes_utilisees e;
  e.reconstruit(projet().bloc);
  bloc_grafcet b;
  copie_cases(projet().bloc, 0, {3, 3, 3, 5}, b);
  const selection_cases bornes = bornes_bloc(b);
  ASSERT_EQ(colle_cases(projet().bloc, 0, b, bornes, 5, 0, 10, e), issue_collage::colle);
  EXPECT_EQ(C(0, 5, 0).variable().valeur(), 16);
  EXPECT_EQ(C(0, 5, 2).variable().valeur(), 17);
  // Cut (the numbers freed), then pasted with offset 0 elsewhere.
  init_cellule(C(0, 3, 3), CASE_VIDE, e);
  init_cellule(C(0, 3, 5), CASE_VIDE, e);
  ASSERT_EQ(colle_cases(projet().bloc, 0, b, bornes, 8, 8, 0, e), issue_collage::colle);
  EXPECT_EQ(C(0, 8, 8).variable().valeur(), 6);
  EXPECT_EQ(C(0, 8, 10).variable().valeur(), 7);
}

TEST_F(BlocGrafcet, APasteThatWouldNumberAStepOutside0To31ChangesNothing) {
  etape(0, 0, 0, 30);
  etape(0, 0, 1, 31);
  etapes_utilisees e;
  e.reconstruit(projet().bloc);
  bloc_grafcet b;
  copie_cases(projet().bloc, 0, {0, 0, 0, 1}, b);
  const selection_cases bornes = bornes_bloc(b);
  std::vector<uint8_t> avant(adresse_case(projet().bloc, 0, 0, 0), adresse_case(projet().bloc, 0, 0, 0) + taille_page_grafcet);
  struct cas {
    const char* nom;
    int32_t decalage;
  };
  // Offset 0 needs numbers after 31, 5 gives 35 and 36, -40 gives negatives, and the last two
  // offsets sit at the ends of the 32-bit range.
  for (const cas& c : {cas{"number after 31", 0}, cas{"offset past 31", 5}, cas{"offset below 0", -40},
                      cas{"an offset past 32 bits", 2147483647}, cas{"the lowest offset", -2147483647 - 1}}) {
    // Each case pastes with a copy of the table, so comparing it with e shows that a refused paste
    // marks nothing.
    etapes_utilisees f = e;
    EXPECT_EQ(colle_cases(projet().bloc, 0, b, bornes, 4, 4, c.decalage, f), issue_collage::numero_hors_limites)
        << c.nom;
    EXPECT_EQ(std::memcmp(avant.data(), adresse_case(projet().bloc, 0, 0, 0), avant.size()), 0) << c.nom;
    EXPECT_EQ(std::memcmp(f.drapeaux, e.drapeaux, sizeof f.drapeaux), 0) << c.nom;
  }
}

TEST_F(BlocGrafcet, TheZoneMustStayOnThePageAndBeFree) {
  bloc_grafcet b;
  b.cellule(0, 0).nature(CASE_TRANSITION);
  b.cellule(1, 1).nature(CASE_TRANSITION);
  const selection_cases bornes = bornes_bloc(b);
  ASSERT_EQ(bornes, (selection_cases{0, 1, 0, 1}));
  // At (24, 18) the block covers columns 24..25 and rows 18..19, the last on the page; one column
  // or row further falls off it.
  EXPECT_TRUE(zone_libre(projet().bloc, 0, bornes, 24, 18));
  EXPECT_FALSE(zone_libre(projet().bloc, 0, bornes, 25, 0)) << "past column 25";
  EXPECT_FALSE(zone_libre(projet().bloc, 0, bornes, 0, 19)) << "past row 19";
  transition(0, 11, 10);
  // At (10, 10) the block's empty cell (1, 0) lands on the transition at (11, 10), so the whole
  // rectangle must be free, not only the cells the block uses.
  EXPECT_FALSE(zone_libre(projet().bloc, 0, bornes, 10, 10)) << "an occupied cell, even one the block leaves empty";
}

TEST_F(BlocGrafcet, ABlockFromOutsideIsCheckedWhole) {
  bloc_grafcet b;
  b.cellule(2, 2).nature(CASE_ETAPE);
  b.cellule(2, 2).variable().type(ETAPE);
  b.cellule(2, 2).variable().valeur(3);
  b.cellule(2, 3).nature(CASE_TRANSITION | CASE_LIEE);
  b.cellule(2, 3).lien_bas_d(LIEN_ET);
  b.cellule(2, 3).variable().type(K_CONST_BIN);
  b.cellule(2, 3).variable().valeur(77);
  b.cellule(9, 9).lien_haut_g(9);  // an unused cell's bytes mean nothing
  const std::span<const uint8_t> bon(b.octets, sizeof b.octets);
  // Only exactly sizeof b.octets bytes pass the size check; one byte fewer or one more gives
  // taille.
  EXPECT_EQ(verifie_bloc(bon), defaut_bloc_grafcet::aucun);
  EXPECT_EQ(verifie_bloc(bon.first(6239)), defaut_bloc_grafcet::taille);
  std::vector<uint8_t> long_(b.octets, b.octets + sizeof b.octets);
  long_.push_back(0);
  EXPECT_EQ(verifie_bloc(long_), defaut_bloc_grafcet::taille);

  struct cas {
    const char* nom;
    void (*abime)(bloc_grafcet&);
  };
  // Each case spoils one thing in a copy of the valid block, and each must be refused as contenu.
  const cas cas_[] = {
      {"step 32", [](bloc_grafcet& k) { k.cellule(2, 2).variable().valeur(32); }},
      {"step -1", [](bloc_grafcet& k) { k.cellule(2, 2).variable().valeur(-1); }},
      {"step of another kind", [](bloc_grafcet& k) { k.cellule(2, 2).variable().type(BIT); }},
      {"unknown kind", [](bloc_grafcet& k) { k.cellule(4, 4).nature(0x80); }},
      {"initial bit alone", [](bloc_grafcet& k) { k.cellule(4, 4).nature(CASE_INITIALE); }},
      {"link code 3", [](bloc_grafcet& k) { k.cellule(2, 3).lien_haut_g(3); }},
      {"receptivity on bit 40", [](bloc_grafcet& k) {
         k.cellule(2, 3).variable().type(BIT);
         k.cellule(2, 3).variable().valeur(40);
       }},
      {"jump to 99", [](bloc_grafcet& k) {
         k.cellule(5, 5).nature(CASE_DESTINATION);
         k.cellule(5, 5).variable().type(ETAPE);
         k.cellule(5, 5).variable().valeur(99);
       }},
  };
  for (const cas& c : cas_) {
    bloc_grafcet k = b;
    c.abime(k);
    EXPECT_EQ(verifie_bloc(std::span<const uint8_t>(k.octets, sizeof k.octets)), defaut_bloc_grafcet::contenu) << c.nom;
  }
}
