/*
 * Checks the block-tree helpers on the fixture's table: nested sub-page ids, the PAGE IN and PAGE
 * OUT connectors that cree_sous_page adds after a Sub Page block, block counting, lookup by page
 * and cell, compaction, and the depth limit. Each test fills the zeroed table through the
 * fixture's ajoute and ajoute_sous_page, then reads entries back by index with B.
 */
#include "editors/fonctions/arbre_blocs.h"

#include "tests/editors/fonctions/table_essai.h"

using ArbreBlocs = TableEssai;

TEST_F(ArbreBlocs, SubPageIdsNestFiveBitsALevel) {
  ajoute_sous_page(9);
  EXPECT_EQ(B(1).page(), 9) << "a Sub Page block in cell 9 of the main page opens page 9";
  EXPECT_EQ(B(1).type(), bloc_fonction::type_page_in);
  EXPECT_EQ(B(1).cellule(), 0);
  EXPECT_EQ(B(2).type(), bloc_fonction::type_page_out);
  EXPECT_EQ(B(2).cellule(), 28);
  EXPECT_EQ(B(2).libelle(), "PAGE OUT");
  ajoute_sous_page(27, 9);
  // Each level shifts the parent id by five bits: 9 * 32 + 27 = 315, then 315 * 32 + 4 = 10084
  // below, which chemin_page splits back into the cells 9, 27, 4.
  EXPECT_EQ(B(4).page(), 315);
  ajoute_sous_page(4, 315);
  EXPECT_EQ(B(7).page(), 10084);
  EXPECT_EQ(nombre(), 9);
  EXPECT_EQ(chemin_page(10084), (std::vector<int>{9, 27, 4}));
  EXPECT_TRUE(page_sous(10084, 9));
  // A page counts as below itself and every page is below page 0, while page 10, which sits on the
  // main page like page 9, is not below page 9.
  EXPECT_TRUE(page_sous(315, 315));
  EXPECT_TRUE(page_sous(315, 0));
  EXPECT_FALSE(page_sous(9, 315));
  EXPECT_FALSE(page_sous(10, 9));
}

TEST_F(ArbreBlocs, TheConnectorsTakeTheSubPageBlocksPeriod) {
  bloc_fonction& s = ajoute(bloc_fonction::type_sous_page, 5);
  constante(s, 0, 0.25f);
  int n = 0;
  ASSERT_TRUE(cree_sous_page(table(), n, 0));
  EXPECT_EQ(n, 2) << "the caller counts the Sub Page block itself";
  EXPECT_EQ(std::memcmp(B(1).operande_bloc(0).octets, s.operande_bloc(0).octets, 7), 0);
  EXPECT_EQ(std::memcmp(B(2).operande_bloc(0).octets, s.operande_bloc(0).octets, 7), 0);
  // No room for the two connectors: nothing is added.
  for (int i = nombre(); i < 14; ++i) ajoute(200, 4 + i);
  // The table holds 14 entries here, so this Sub Page block is the 15th, at index 14, and its two
  // connectors would make 17.
  ajoute(bloc_fonction::type_sous_page, 27);
  n = 14;
  EXPECT_FALSE(cree_sous_page(table(), n, 0));
  EXPECT_EQ(n, 14);
}

TEST_F(ArbreBlocs, CountOfAnEmptyAndOfAFullTable) {
  EXPECT_EQ(compte_blocs(table()), 0);
  for (int i = 0; i < 16; ++i) ajoute(100, 4 + i);
  EXPECT_EQ(compte_blocs(table()), 16) << "no terminator after 16 blocks";
}

TEST_F(ArbreBlocs, LookupByCellAndTheInnerBlockKey) {
  ajoute_sous_page(6);
  EXPECT_EQ(cherche_bloc_niveau(table(), nombre(), 6, 0), 1);
  EXPECT_EQ(cherche_bloc_niveau(table(), nombre(), 6, 28), 2);
  // The key matches the page's blocks other than its two connectors.
  EXPECT_EQ(cherche_bloc_niveau(table(), nombre(), 6, cle_bloc_interieur), -1) << "only the connectors";
  ajoute(300, 10, 6);
  EXPECT_EQ(cherche_bloc_niveau(table(), nombre(), 6, cle_bloc_interieur), 3);
  EXPECT_EQ(cherche_bloc_niveau(table(), nombre(), 0, 6), 0);
  EXPECT_EQ(cherche_bloc_niveau(table(), 2, 6, 28), -1) << "beyond the count given";
}

TEST_F(ArbreBlocs, CompactionRemovesDeletedEntriesAndHoles) {
  for (int i = 0; i < 5; ++i) ajoute(200, 4 + i);
  B(1).type(bloc_fonction::type_supprime);
  B(3).type(0);  // a hole of a damaged file
  // Entries 1 and 3 are removed, the kept ones close up in order with cells 4, 6 and 8, and the
  // freed entries read as type 0.
  EXPECT_EQ(compacte_blocs(table()), 3);
  EXPECT_EQ(B(0).cellule(), 4);
  EXPECT_EQ(B(1).cellule(), 6);
  EXPECT_EQ(B(2).cellule(), 8);
  EXPECT_EQ(B(3).type(), 0);
  EXPECT_EQ(B(4).type(), 0);
}

// Mend: a page id holds three levels; a Sub Page block on a third-level page
// would open a page whose id no longer fits in 16 bits.
TEST_F(ArbreBlocs, NoSubPageBelowTheThirdLevel) {
  const int32_t troisieme = (5 * 32 + 6) * 32 + 7;  // 5319
  EXPECT_TRUE(niveau_libre(0));
  EXPECT_TRUE(niveau_libre(5 * 32 + 6));
  EXPECT_FALSE(niveau_libre(troisieme));
  EXPECT_FALSE(niveau_libre(-26392)) << "an id that overflowed";
  ajoute(bloc_fonction::type_sous_page, 8, troisieme);
  int n = 0;
  EXPECT_FALSE(cree_sous_page(table(), n, troisieme));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(nombre(), 1) << "no PAGE IN nor PAGE OUT";
}
