#include "editors/fonctions/ordre_blocs.h"

#include "tests/editors/fonctions/table_essai.h"

using OrdreBlocs = TableEssai;

namespace {
std::vector<std::pair<int, int>> ordre() {
  std::vector<std::pair<int, int>> o;
  for (int i = 0; i < compte_blocs(TableEssai::table()); ++i)
    o.push_back({TableEssai::B(i).page(), TableEssai::B(i).cellule()});
  return o;
}
}  // namespace

TEST_F(OrdreBlocs, ASubPageIsFollowedByItsPageInItsBlocksAndItsPageOut) {
  ajoute(300, 6);
  ajoute(200, 10, 5);  // on the sub-page, before its Sub Page block in the table
  ajoute_sous_page(5);
  ajoute(100, 4);
  ajoute(201, 7, 5);
  EXPECT_EQ(blocs_ordonne(table(), nombre()), 0);
  EXPECT_EQ(ordre(), (std::vector<std::pair<int, int>>{{0, 4}, {0, 5}, {5, 0}, {5, 7}, {5, 10}, {5, 28}, {0, 6}}));
  EXPECT_EQ(B(1).type(), bloc_fonction::type_sous_page);
  EXPECT_EQ(B(2).type(), bloc_fonction::type_page_in);
}

// Mend: the whole operand (kind and value) goes into the connectors, and a level
// left gives back the period of the level above.
TEST_F(OrdreBlocs, ConnectorsTakeThePeriodOfTheirOwnLevel) {
  bloc_fonction& externe = ajoute_sous_page(5);
  externe.operande_bloc(0).type(2);  // a bit variable as period
  externe.operande_bloc(0).valeur(7);
  bloc_fonction& interne = ajoute_sous_page(9, 5);
  constante(interne, 0, 0.5f);
  // The connectors of both pages carry stale periods.
  for (int i = 0; i < nombre(); ++i)
    if (B(i).type() != bloc_fonction::type_sous_page) constante(B(i), 0, 9.0f);
  blocs_ordonne(table(), nombre());
  // Order: Sub 5, IN(5), Sub 9 on page 5, IN(169), OUT(169), OUT(5).
  ASSERT_EQ(ordre(), (std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {5, 9}, {169, 0}, {169, 28}, {5, 28}}));
  for (int i : {1, 5}) {
    EXPECT_EQ(B(i).operande_bloc(0).type(), 2) << i;
    EXPECT_EQ(B(i).operande_bloc(0).valeur(), 7) << i;
  }
  for (int i : {3, 4}) {
    EXPECT_EQ(B(i).operande_bloc(0).type(), K_CONST_REEL) << i;
    EXPECT_FLOAT_EQ(reel(B(i).operande_bloc(0)), 0.5f) << i;
  }
}

TEST_F(OrdreBlocs, BlocksTheWalkDoesNotReachAreKept) {
  ajoute(200, 8);
  ajoute(201, 8);   // a second block in one cell
  ajoute(202, 4, 3);  // a page no Sub Page block opens
  ajoute(203, 4);
  blocs_ordonne(table(), nombre());
  EXPECT_EQ(nombre(), 4);
  EXPECT_EQ(B(0).type(), 203);
  EXPECT_EQ(B(1).type(), 200);
  EXPECT_EQ(B(2).type(), 201);
  EXPECT_EQ(B(3).type(), 202);
}

TEST_F(OrdreBlocs, ALinkNotStoredAtBothEndsIsJournaled) {
  bloc_fonction& a = ajoute(100, 4);
  bloc_fonction& b = ajoute(300, 8);
  a.libelle("Source");
  b.libelle("Lag");
  lie(a, 3, b, 1);
  EXPECT_EQ(blocs_ordonne(table(), nombre()), 0);
  EXPECT_TRUE(journal.empty());
  B(1).port_lie(1, 4);  // the lag's input names output 4 of the source
  EXPECT_EQ(blocs_ordonne(table(), nombre()), 2);
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].titre, "Function");
  EXPECT_EQ(journal[0].couleur, ERREUR);
  EXPECT_EQ(journal[0].texte, "Link fault P0 Source L3 To Lag L1(4,4)");
  EXPECT_EQ(journal[1].texte, "Link fault P0 Lag L1 To Source L4(-1,0)");
  journal.clear();
  B(1).lien(2, 20);  // a link to an empty cell is not reported
  B(1).port_lie(1, 3);
  EXPECT_EQ(blocs_ordonne(table(), nombre()), 0);
}
