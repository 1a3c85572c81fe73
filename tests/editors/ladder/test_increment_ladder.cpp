/*
 * Tests the "paste with increment" and "paste with next" helpers on standalone lines.
 * texte_incremente raises a text's trailing number only when the result still fits the field
 * width. incremente_lignes applies this to commentaries and to the symbols of operand variables,
 * and journals each symbol lookup. suivant_lignes moves variable operands to the next index. SetUp
 * names a few variables so these lookups can either succeed or miss.
 */
#include "editors/ladder/increment_ladder.h"

#include "tests/editors/ladder/liste_essai.h"

namespace {

class IncrementLadder : public ListeEssai {
 protected:
  void SetUp() override {
    ListeEssai::SetUp();
    fiche_projet(SORTIE, 3).symbole("VALVE3");
    fiche_projet(SORTIE, 4).symbole("VALVE4");
    fiche_projet(ENTREE, 7).symbole("START7");
    fiche_projet(BIT, 20).symbole("B20");
    fiche_projet(BIT, 21).symbole("B21");
    fiche_projet(BIT, 2).symbole("SYS_B2");
    fiche_projet(BIT, 3).symbole("SYS_B3");
  }
  static ligne_programme equation(const char* commentaire, int type_sortie, int indice_sortie) {
    ligne_programme l;
    init_ligne(l, LIGNE_EQUATION, commentaire);
    variable(l.operande_ligne(9), type_sortie, indice_sortie);
    return l;
  }
};

TEST_F(IncrementLadder, TextsGetTheirNextNumberWithinTheirField) {
  struct {
    std::string avant, apres;
  } table[] = {{"PUMP09", "PUMP10"}, {"PUMP", "PUMP"},   {"9", "9"},
               {"A99", "A100"},      {"COM", "COM"},      {std::string(28, 'X') + "9", std::string(28, 'X') + "9"},
               {std::string(27, 'X') + "9", std::string(27, 'X') + "10"}};
  // With width 29, a run of 28 X plus "9" would become 30 characters and stays as it is. 27 X plus
  // "9" grows to 27 X plus "10", exactly 29. Zero padding is kept (PUMP09 to PUMP10), and texts
  // without a trailing number, or made only of digits, are unchanged.
  for (const auto& c : table) EXPECT_EQ(texte_incremente(c.avant, 29), c.apres) << c.avant;
}

TEST_F(IncrementLadder, PasteWithIncrementMovesToTheNextSymbolWhenItExists) {
  ligne_programme lignes[2] = {equation("PUMP09", SORTIE, 3), equation("COM", ENTREE, 7)};
  EXPECT_TRUE(incremente_lignes(lignes));
  EXPECT_EQ(lignes[0].commentaire(), "PUMP10");
  EXPECT_EQ(lignes[0].operande_ligne(9).valeur(), 4) << "VALVE3 -> VALVE4";
  EXPECT_EQ(lignes[1].commentaire(), "COM");
  EXPECT_EQ(lignes[1].operande_ligne(9).valeur(), 7) << "no START8: the operand stays";
  ASSERT_EQ(journal.size(), 2u);
  // Each journal title is the looked-up symbol followed by the index found, or -1 when no variable
  // has that symbol.
  EXPECT_EQ(journal[0].titre, "VALVE4 4");
  EXPECT_EQ(journal[1].titre, "START8 -1");

  ligne_programme rien[1] = {equation("COM", ENTREE, 7)};
  // The result is true only when some line changed. Here COM has no number and START8 is missing,
  // so the result is false.
  EXPECT_FALSE(incremente_lignes(rien));
}

TEST_F(IncrementLadder, AFullCommentaryOrSymbolIsNeverMadeLonger) {
  const std::string plein(28, 'C');
  fiche_projet(BIT, 22).symbole(std::string(28, 'S') + "9");
  ligne_programme l = equation((plein + "9").c_str(), BIT, 22);
  EXPECT_FALSE(incremente_lignes({&l, 1}));
  EXPECT_EQ(l.commentaire(), plein + "9");
  EXPECT_EQ(l.operande_ligne(9).valeur(), 22);
  // A full commentary stays full, and the symbol at 28 S plus "9" could not grow, so nothing is
  // changed and nothing is journaled.
  EXPECT_TRUE(journal.empty()) << "a symbol that could not fit is not looked up";
}

TEST_F(IncrementLadder, PasteWithNextMovesNamedVariablesAboveTheSystemOnes) {
  ligne_programme l = equation("C", BIT, 20);
  variable(l.operande_ligne(3), SORTIE, 3);
  variable(l.operande_ligne(4), BIT, 2);    // a system bit stays
  variable(l.operande_ligne(5), ENTREE, 7);  // no input 8 symbol
  // Bit 20 moves to 21 and output 3 to 4, since both targets are named. System bit 2 stays, input
  // 7 stays because input 8 has no symbol, and the commentary is left alone.
  EXPECT_TRUE(suivant_lignes({&l, 1}));
  EXPECT_EQ(l.operande_ligne(9).valeur(), 21);
  EXPECT_EQ(l.operande_ligne(3).valeur(), 4);
  EXPECT_EQ(l.operande_ligne(4).valeur(), 2);
  EXPECT_EQ(l.operande_ligne(5).valeur(), 7);
  EXPECT_EQ(l.commentaire(), "C");
  ligne_programme fin = equation("C", BIT, 31);
  // Index 31 is the last index here, so there is no next variable and nothing changes.
  EXPECT_FALSE(suivant_lignes({&fin, 1})) << "index 31 has no next";
}

}  // namespace
