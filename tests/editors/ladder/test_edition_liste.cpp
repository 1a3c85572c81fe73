/*
 * Tests the list-edition functions on one slot of the project block: counting instructions,
 * inserting new lines, copying and cutting into a ladder buffer, pasting, and moving between
 * instructions. Each test builds the slot with liste(), runs one operation, and compares the
 * resulting codes with codes(). Selections are vectors of line indexes, and some operations
 * rewrite them.
 */
#include "editors/ladder/edition_liste.h"

#include "editors/ladder/presse_papier_ladder.h"
#include "tests/editors/ladder/liste_essai.h"

namespace {

class EditionListe : public ListeEssai {};

// Collects one code per counted line, and the count includes the END line, so a new main program
// yields {LIGNE_FIN}.
std::vector<uint8_t> codes(int slot) {
  std::vector<uint8_t> c;
  for (int i = 0; i < compte_instructions(projet().bloc, slot); ++i) c.push_back(ligne_bloc(projet().bloc, slot, i).code());
  return c;
}

TEST_F(EditionListe, ANewMainProgramIsItsEndLineAlone) {
  EXPECT_EQ(compte_instructions(projet().bloc, 0), 1);
  EXPECT_EQ(L(0, 0).code(), LIGNE_FIN);
  // With every line of slot 3 freed there is no END line, and the count drops to zero.
  for (int i = 0; i < lignes_par_programme; ++i) L(3, i).code(LIGNE_LIBRE);
  EXPECT_EQ(compte_instructions(projet().bloc, 3), 0) << "a slot without END line uses none";
}

TEST_F(EditionListe, InsertMakesNewLinesBeforeTheSelectionUpToFourteenInstructions) {
  EXPECT_EQ(insere_instructions(projet().bloc, 0, {}, LIGNE_COMPTEUR), refus_liste::sans_selection);
  ASSERT_EQ(insere_instructions(projet().bloc, 0, {0}, LIGNE_COMPTEUR), refus_liste::aucun);
  EXPECT_EQ(codes(0), (std::vector<uint8_t>{LIGNE_COMPTEUR, LIGNE_FIN}));
  EXPECT_EQ(L(0, 0).commentaire(), "CT");
  EXPECT_EQ(L(0, 0).operande_ligne(9).type(), 255) << "CURRENT VALUE as a new line has it";
  // Two selected lines: two new lines before the first.
  ASSERT_EQ(insere_instructions(projet().bloc, 0, {0, 1}, LIGNE_EQUATION), refus_liste::aucun);
  EXPECT_EQ(codes(0), (std::vector<uint8_t>{LIGNE_EQUATION, LIGNE_EQUATION, LIGNE_COMPTEUR, LIGNE_FIN}));
  EXPECT_EQ(L(0, 0).operande_ligne(0).type(), K_CONST_DEC);

  // After the first two inserts the slot holds 4 lines. These 11 inserts bring it to 15 lines,
  // meaning 14 instructions plus END.
  for (int n = 3; n < 14; ++n) ASSERT_EQ(insere_instructions(projet().bloc, 0, {0}, LIGNE_TEMPO), refus_liste::aucun);
  EXPECT_EQ(compte_instructions(projet().bloc, 0), 15);
  EXPECT_EQ(insere_instructions(projet().bloc, 0, {3}, LIGNE_CALCUL), refus_liste::trop_d_instructions)
      << "the 15th instruction";
  EXPECT_EQ(compte_instructions(projet().bloc, 0), 15);
  // The refused insert leaves index 15, the line after END, free.
  EXPECT_EQ(L(0, 15).code(), LIGNE_LIBRE);
}

TEST_F(EditionListe, CopyTakesTheSelectedInstructionsAndClosesWithAFreeLine) {
  liste(0, {LIGNE_COMPTEUR, LIGNE_EQUATION, LIGNE_CALCUL});
  tampon_ladder t;
  // Selection {0, 2, 3} includes END at index 3, which is skipped, so only COMPTEUR and CALCUL are
  // copied.
  ASSERT_EQ(copie_instructions(projet().bloc, 0, {0, 2, 3}, t), 2) << "the END line is never copied";
  EXPECT_EQ(t.lignes[0].code(), LIGNE_COMPTEUR);
  EXPECT_EQ(t.lignes[1].code(), LIGNE_CALCUL);
  EXPECT_EQ(t.lignes[2].code(), LIGNE_LIBRE);
  const std::vector<uint8_t> b = bloc_cf_ladder(std::span<const ligne_programme>(t.lignes.data(), 2), true);
  // 324 bytes is 3 records of 108: the two copied lines and the closing record.
  ASSERT_EQ(b.size(), 324u);
  EXPECT_EQ(b[2 * 108 + ligne_programme::CODE], 0) << "the third record closes the block";
  EXPECT_EQ(copie_instructions(projet().bloc, 0, {3}, t), 0);
}

TEST_F(EditionListe, CutTakesTheLinesOutAndKeepsTheFirstIndex) {
  liste(0, {LIGNE_COMPTEUR, LIGNE_EQUATION, LIGNE_CALCUL, LIGNE_COMMENTAIRE});
  std::vector<int> s{1, 2, 4};
  tampon_ladder t;
  // Index 4 is END and is not removed, so only EQUATION and CALCUL are cut. The selection shrinks
  // to its first index.
  EXPECT_EQ(coupe_instructions(projet().bloc, 0, s, t), 2);
  EXPECT_EQ(codes(0), (std::vector<uint8_t>{LIGNE_COMPTEUR, LIGNE_COMMENTAIRE, LIGNE_FIN}));
  EXPECT_EQ(s, std::vector<int>{1});
  EXPECT_EQ(L(0, 3).code(), LIGNE_LIBRE);
  EXPECT_EQ(L(0, 15).operande_ligne(9).type(), K_VIDE) << "a freed line is a clean free line";
}

TEST_F(EditionListe, PasteGoesBeforeTheSelectionOrTheEndLineAndBecomesTheSelection) {
  liste(0, {LIGNE_COMPTEUR, LIGNE_TEMPO});
  std::vector<ligne_programme> lignes(2);
  init_ligne(lignes[0], LIGNE_EQUATION, "A");
  init_ligne(lignes[1], LIGNE_CALCUL, "B");
  std::vector<int> s;
  // With an empty selection the lines go before END, at indexes 2 and 3, and those indexes become
  // the new selection.
  ASSERT_EQ(colle_instructions(projet().bloc, 0, s, lignes), refus_liste::aucun);
  EXPECT_EQ(codes(0), (std::vector<uint8_t>{LIGNE_COMPTEUR, LIGNE_TEMPO, LIGNE_EQUATION, LIGNE_CALCUL, LIGNE_FIN}));
  EXPECT_EQ(s, (std::vector<int>{2, 3}));
  s = {1};
  // Pasting before index 1 gives COMPTEUR, A, B, TEMPO, EQUATION, CALCUL, END, which is 7 lines.
  // TEMPO is pushed to index 3.
  ASSERT_EQ(colle_instructions(projet().bloc, 0, s, lignes), refus_liste::aucun);
  EXPECT_EQ(L(0, 1).commentaire(), "A");
  EXPECT_EQ(L(0, 3).code(), LIGNE_TEMPO);
  std::vector<ligne_programme> trop(10, lignes[0]);
  // Ten more lines on top of 6 instructions would pass 14, so the whole paste is refused and the
  // count stays 7.
  EXPECT_EQ(colle_instructions(projet().bloc, 0, s, trop), refus_liste::trop_d_instructions);
  EXPECT_EQ(compte_instructions(projet().bloc, 0), 7);
}

TEST_F(EditionListe, PreviousAndNextSkipCommentariesAndStopBeforeTheEndLine) {
  liste(0, {LIGNE_COMPTEUR, LIGNE_COMMENTAIRE, LIGNE_EQUATION, LIGNE_COMMENTAIRE});
  // From index 0, the commentary at 1 is skipped to reach 2. From 2, only a commentary and END
  // follow, so Next stays on 2.
  EXPECT_EQ(instruction_voisine(projet().bloc, 0, 0, 1), 2);
  EXPECT_EQ(instruction_voisine(projet().bloc, 0, 2, 1), 2) << "Next on the last instruction stays";
  EXPECT_EQ(instruction_voisine(projet().bloc, 0, 2, -1), 0);
  EXPECT_EQ(instruction_voisine(projet().bloc, 0, 0, -1), 0);
}

}  // namespace
