/*
 * Checks tampon_memoire's line arithmetic over CRLF text and its replacement rules: colours, the
 * size limit and where the caret lands.
 */
#include <gtest/gtest.h>

#include "runtime/litteral/tampon_memoire.h"

TEST(TamponMemoire, LinesCountTheLineEndAsTwoCharacters) {
  tampon_memoire t("If A\r\nB = 1\r\n\r\nEnd_If", 2);
  EXPECT_EQ(t.page(), 2);
  ASSERT_EQ(t.nombre_lignes(), 4);
  EXPECT_EQ(t.debut_ligne(1), 6);
  EXPECT_EQ(t.texte_ligne(1), "B = 1");
  EXPECT_EQ(t.texte_ligne(2), "");
  EXPECT_EQ(t.texte_ligne(3), "End_If");
  t.place_caret(14);
  EXPECT_EQ(t.ligne_caret(), 2);
  t.supprime_ligne(2);
  EXPECT_EQ(t.texte(), "If A\r\nB = 1\r\nEnd_If");
  t.supprime_ligne(2);
  EXPECT_EQ(t.texte(), "If A\r\nB = 1") << "the last line goes with the line end before it";
}

// With a limit of 8 bytes, replacing the '1' at offset 4 by '12345' leaves room for four
// characters only. The untouched blank at offset 3 has no colour (-1), and the caret ends just
// after the insert.
TEST(TamponMemoire, ReplacementsKeepColoursAndTheLimit) {
  tampon_memoire t("A = 1", 0, 8);
  t.selectionne(0, 1);
  t.colore_selection(9);
  t.selectionne(4, 5);
  t.remplace_selection("12345", 2);
  EXPECT_EQ(t.texte(), "A = 1234") << "what does not fit is not inserted";
  EXPECT_EQ(t.couleur(0), 9);
  EXPECT_EQ(t.couleur(4), 2);
  EXPECT_EQ(t.couleur(3), -1);
  EXPECT_TRUE(t.modifie());
  int debut, fin;
  t.selection(debut, fin);
  EXPECT_EQ(debut, 8);
  EXPECT_EQ(fin, 8);
}
