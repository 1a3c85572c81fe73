/*
 * Tests how a library gathers symbols as pieces are added: one per named project variable and one
 * per occurrence of an unnamed one, with each operand's number rewritten to its symbol index. It
 * also checks the limit of 32 symbols, the words of a literal text that name variables, and
 * renumbering when a piece goes.
 */
#include "shell/bibliotheque/symboles_bim.h"

#include <gtest/gtest.h>

#include "bibliotheque_essai.h"

namespace {

class SymbolesBim : public BibliothequeEssai {};

TEST_F(SymbolesBim, OneSymbolPerNameAndOnePerUnnamedVariable) {
  bibliotheque b;
  ASSERT_TRUE(ajoute_objets(b, {objet(1200, 0, "A", {op(T_BOOL, SORTIE, 4), op(T_BOOL, BIT, 9)}),
                                objet(1200, 0, "B", {op(T_BOOL, SORTIE, 4), op(T_BOOL, BIT, 9), op(T_INT, 11, 5)})}));
  ASSERT_EQ(b.symboles.size(), 3u) << "PUMP once, the unnamed bit 9 twice";
  // Reads the 32-bit number of operand k of object o: operands are 7 bytes apart, with the number
  // 2 bytes into each.
  auto numero = [&](int o, int k) {
    return platform::get_i32(b.objets[static_cast<size_t>(o)].data() + objet_bim::VARIABLES + 7 * k + 2);
  };
  EXPECT_EQ(numero(0, 0), 0);
  EXPECT_EQ(numero(1, 0), 0);
  EXPECT_EQ(numero(0, 1), 1);
  EXPECT_EQ(numero(1, 1), 2);
  EXPECT_EQ(numero(1, 2), 5) << "a constant keeps its value";
  EXPECT_EQ(b.symboles[0].type_donnees, T_BOOL);
  EXPECT_EQ(b.symboles[0].genre, SORTIE);
  // The symbol carries the project's whole 44-byte record of output 4.
  EXPECT_EQ(std::memcmp(b.symboles[0].fiche.octets, fiche_projet(SORTIE, 4).octets, 44), 0);
}

TEST_F(SymbolesBim, ThirtyThreeVariablesAreRefusedAndTheLibraryKept) {
  bibliotheque b;
  ASSERT_TRUE(ajoute_objets(b, {objet(1200, 0, "A", {op(T_BOOL, SORTIE, 4)})}));
  std::vector<bloc_fonction> blocs;
  // Each block adds two unnamed operands: 16 blocks give 32 plus PUMP, one over the limit; 15 give
  // 30 + 1 = 31.
  for (int i = 0; i < 16; ++i) {
    bloc_fonction bl = bloc_f(201, "B", op(T_INT, ENTIER, i));
    bl.operande_bloc(2) = op(T_FLOAT, REEL, i + 10);
    blocs.push_back(bl);
  }
  EXPECT_FALSE(ajoute_blocs(b, blocs)) << "1 + 32 unnamed";
  // The refused call leaves the library as it was.
  EXPECT_TRUE(b.blocs.empty());
  EXPECT_EQ(b.symboles.size(), 1u);
  blocs.pop_back();
  EXPECT_TRUE(ajoute_blocs(b, blocs));
  EXPECT_EQ(b.symboles.size(), 31u);
}

TEST_F(SymbolesBim, LiteralTextsNameTheirVariablesByWords) {
  // Words inside (* *) comments count too, and each occurrence gives an operand, so START appears
  // twice.
  const std::vector<operande> ops =
      symboles_texte("IF START THEN\r\n\tPUMP:=LEVEL*2; (* FLOW. PU START_2 *)\nEND_IF START");
  const int attendus[] = {ENTREE, SORTIE, ENTIER, REEL, ENTREE};
  ASSERT_EQ(ops.size(), std::size(attendus)) << "PU is too short, START_2 no symbol";
  for (size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops[i].type(), attendus[i]) << i;
  EXPECT_EQ(ops[2].valeur(), 22);
}

TEST_F(SymbolesBim, RemovingAPieceKeepsTheSymbolsTheOthersUse) {
  bibliotheque b;
  ASSERT_TRUE(ajoute_objets(b, {objet(1200, 0, "A", {op(T_BOOL, SORTIE, 4), op(T_INT, ENTIER, 22)})}));
  ASSERT_TRUE(ajoute_lignes(b, {ligne(LIGNE_EQUATION, {op(T_BOOL, ENTREE, 3), op(T_BOOL, SORTIE, 4)})}));
  ASSERT_TRUE(ajoute_blocs(b, {bloc_f(201, "B", op(T_FLOAT, REEL, 1))}));
  ASSERT_EQ(b.symboles.size(), 4u);
  // LEVEL was used only by the objects, so it goes; the rest renumber from 0 in the order of the
  // remaining pieces.
  retire_piece(b, PIECE_OBJETS);
  EXPECT_TRUE(b.objets.empty());
  ASSERT_EQ(b.symboles.size(), 3u);
  EXPECT_EQ(b.symboles[0].fiche.symbole(), "START");
  EXPECT_EQ(b.symboles[1].fiche.symbole(), "PUMP");
  EXPECT_EQ(b.symboles[2].fiche.symbole(), "FLOW");
  EXPECT_EQ(b.lignes[0].operande_ligne(0).valeur(), 0);
  EXPECT_EQ(b.lignes[0].operande_ligne(1).valeur(), 1);
  EXPECT_EQ(b.blocs[0].operande_bloc(1).valeur(), 2);

  // The text takes the lines' place, so once the blocks go only its two words remain.
  ASSERT_TRUE(ajoute_texte(b, "PUMP := LEVEL;"));
  retire_piece(b, PIECE_BLOCS);
  ASSERT_EQ(b.symboles.size(), 2u) << "the literal text keeps PUMP and LEVEL";
  EXPECT_EQ(b.symboles[0].fiche.symbole(), "PUMP");
  EXPECT_EQ(b.symboles[1].fiche.symbole(), "LEVEL");
}

}  // namespace
