/*
 * Tests the variable list text. texte_liste_variables writes the selected rows of one kind as
 * symbol, tab, value lines. lit_liste_variables reads 8-bit or UTF-16 bytes into lines placed from
 * a chosen first row, and counts repeats, names existing elsewhere, overwrites and rows past the
 * end. ecrit_liste_variables stores the lines into the project. Symbols come back upper-cased,
 * with spaces turned into underscores.
 */
#include "shell/bibliotheque/liste_variables.h"

#include <gtest/gtest.h>

#include "tests/shell/journal_capture.h"
#include "tests/shell/projet_essai.h"

namespace {

class ListeVariables : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    fiche_projet(REEL, 2).symbole("FLOW");
    // Real initial values are kept as float bits.
    fiche_projet(REEL, 2).initiale(platform::float_bits(2.5f));
    fiche_projet(REEL, 4).symbole("TEMP");
    fiche_projet(ENTIER, 3).symbole("COUNT");
    fiche_projet(ENTIER, 3).initiale(-12);
  }
  static std::vector<uint8_t> octets(const std::string& t) { return {t.begin(), t.end()}; }
  capture_journal journal;
};

TEST_F(ListeVariables, SelectedRowsGoOutAsSymbolTabValue) {
  std::array<bool, variables_par_type> selection{};
  selection[2] = selection[4] = true;
  // Reals print with four decimals; TEMP has no initial value set, so it prints 0.0000.
  EXPECT_EQ(texte_liste_variables(REEL, selection), "FLOW\t2.5000\nTEMP\t0.0000\n");
  selection = {};
  selection[3] = true;
  EXPECT_EQ(texte_liste_variables(ENTIER, selection), "COUNT\t-12\n");
}

TEST_F(ListeVariables, ALineInEightOrSixteenBitsNamesTheRowsFromTheSelectedOne) {
  // Lines go to rows 10, 11 and 12; "level x" becomes LEVEL_X.
  liste_lue l = lit_liste_variables(octets("level x\t7\nspeed\r\nQ\t3\n"), ENTIER, 10);
  EXPECT_TRUE(l.huit_bits);
  ASSERT_EQ(l.lignes.size(), 3u);
  EXPECT_EQ(l.lignes[0].symbole, "LEVEL_X");
  EXPECT_EQ(l.lignes[0].valeur, 7);
  EXPECT_FALSE(l.lignes[1].valeur.has_value()) << "a line without a value keeps the initial value";
  // Set before writing, to show that the valueless line keeps row 11's initial value while its
  // symbol changes.
  fiche_projet(ENTIER, 11).initiale(44);
  ecrit_liste_variables(l, ENTIER, 10);
  EXPECT_EQ(fiche_projet(ENTIER, 10).symbole(), "LEVEL_X");
  EXPECT_EQ(fiche_projet(ENTIER, 10).initiale(), 7);
  EXPECT_EQ(fiche_projet(ENTIER, 11).symbole(), "SPEED");
  EXPECT_EQ(fiche_projet(ENTIER, 11).initiale(), 44);

  // UTF-16: its zero bytes and bytes of 128 and above are left out.
  const std::u16string t = u"\uFEFFvanne\t1.25\n";
  std::vector<uint8_t> seize;
  for (char16_t c : t) {
    seize.push_back(static_cast<uint8_t>(c & 0xFF));
    seize.push_back(static_cast<uint8_t>(c >> 8));
  }
  l = lit_liste_variables(seize, REEL, 0);
  EXPECT_FALSE(l.huit_bits);
  ASSERT_EQ(l.lignes.size(), 1u);
  EXPECT_EQ(l.lignes[0].symbole, "VANNE");
  EXPECT_EQ(platform::bits_float(*l.lignes[0].valeur), 1.25f);
}

TEST_F(ListeVariables, ChecksCountRepeatsExistingOverwrittenAndExcess) {
  // From row 29 the five lines reach row 33; a1 repeats A1 once upper-cased.
  liste_lue l = lit_liste_variables(octets("A1\t1\nFLOW\t2\na1\t3\nCOUNT\nB\n"), ENTIER, 29);
  EXPECT_EQ(l.repetes, 1);
  EXPECT_EQ(l.existants, 2) << "FLOW (a real) and COUNT (row 3) lie elsewhere";
  EXPECT_EQ(l.depassement, 2) << "rows 29..33: two past row 31";
  // COUNT back on its own row 3 is an overwrite, not an existing name.
  l = lit_liste_variables(octets("COUNT\t5\n"), ENTIER, 3);
  EXPECT_EQ(l.existants, 0) << "its own row";
  EXPECT_EQ(l.ecrases, 1);
  // 31 characters are cut to 29, and the cut is journaled.
  l = lit_liste_variables(octets(std::string(31, 'S') + "\t1\n"), BIT, 0);
  EXPECT_EQ(l.lignes[0].symbole.size(), 29u);
  const auto lignes = journal.lignes();
  EXPECT_NE(std::find_if(lignes.begin(), lignes.end(),
                         [](const ligne_capturee& c) { return c.titre == "Import: symbol truncated"; }),
            lignes.end());
}

}  // namespace

// Line i names row first + i, a line without a symbol too, which leaves its row
// as it is; blank lines at the end of the file name no row.
TEST_F(ListeVariables, ALineWithoutASymbolKeepsItsRow) {
  fiche_projet(ENTIER, 11).symbole("KEEP");
  fiche_projet(ENTIER, 11).initiale(5);
  // The value-only second line leaves row 11 as it is; the trailing empty and CR-only lines add no
  // row.
  liste_lue l = lit_liste_variables(octets("a\t1\n\t9\nc\t3\n\n\r\n"), ENTIER, 10);
  ASSERT_EQ(l.lignes.size(), 3u);
  EXPECT_EQ(l.ecrases, 0) << "the row kept is not overwritten";
  EXPECT_EQ(l.depassement, 0);
  ecrit_liste_variables(l, ENTIER, 10);
  EXPECT_EQ(fiche_projet(ENTIER, 10).symbole(), "A");
  EXPECT_EQ(fiche_projet(ENTIER, 11).symbole(), "KEEP");
  EXPECT_EQ(fiche_projet(ENTIER, 11).initiale(), 5);
  EXPECT_EQ(fiche_projet(ENTIER, 12).symbole(), "C");
  EXPECT_EQ(fiche_projet(ENTIER, 12).initiale(), 3);

  // Three lines from row 29 end on row 31; from row 30 the last one is past it.
  EXPECT_EQ(lit_liste_variables(octets("X\n\nZ\n"), ENTIER, 29).depassement, 0);
  EXPECT_EQ(lit_liste_variables(octets("X\n\nZ\n"), ENTIER, 30).depassement, 1);
}
