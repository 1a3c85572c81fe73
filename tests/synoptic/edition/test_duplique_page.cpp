/*
 * Checks the duplicate-with-increment commands. libelle_incremente raises the trailing number of a
 * label within a 29-character limit. incremente_copie and suivant_copie then rewrite the copy
 * buffer filled by copie_selection, moving labels and variables on to other symbols while the page
 * objects themselves stay untouched. The fixture points the open project at the test page's block
 * and resets the project with projet_neuf afterwards, so symbols set through fiche_projet do not
 * leak between tests.
 */
#include "synoptic/edition/duplique_page.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/edition/presse_papier_page.h"

// Worked cases: "V09" keeps its two digits as "V10", "T99" widens to "T100", a label with no
// trailing digit or an empty one comes back unchanged, and a run of nines longer than any machine
// integer still carries through.
TEST(DupliquePage, TheTrailingNumberOfALabelGoesUpKeepingItsDigits) {
  const struct {
    const char* avant;
    const char* apres;
  } cas[] = {{"V09", "V10"}, {"P7", "P8"}, {"T99", "T100"}, {"19", "20"}, {"PUMP 9", "PUMP 10"},
             {"Tank", "Tank"}, {"", ""}, {"A99999999999999999999", "A100000000000000000000"}};
  for (const auto& c : cas) EXPECT_EQ(libelle_incremente(c.avant, 29), c.apres) << c.avant;
  // At the 29-character limit a carry that would add a digit leaves the label as it was, while one
  // that keeps the length, A19 to A20, is still applied.
  const std::string long29 = "ABCDEFGHIJKLMNOPQRSTUVWXYZAB9";
  ASSERT_EQ(long29.size(), 29u);
  EXPECT_EQ(libelle_incremente(long29, 29), long29) << "a label never grows past its 29 characters";
  EXPECT_EQ(libelle_incremente("ABCDEFGHIJKLMNOPQRSTUVWXYZA19", 29), "ABCDEFGHIJKLMNOPQRSTUVWXYZA20");
}

namespace {

// copie fills the edit state's copy buffer from the marked objects and returns its count; copiee
// reads entry k of that buffer, which is what the increment functions change.
struct duplique : ::testing::Test {
  page_edition_essai p;
  void SetUp() override { projet().bloc = p.bloc.get(); }
  void TearDown() override { projet_neuf(); }
  int copie() { return copie_selection(*p.etat, p.bloc.get()); }
  const objet_ima_dyn& copiee(int k) { return p.etat->tampon_copie[k]; }
};

}  // namespace

// LEVEL_9 and LEVEL_10 name integers 24 and 25, so the integer variable moves from 24 to 25;
// FLOW_9 has no FLOW_10, so the real variable keeps index 3 while the increment is still reported.
TEST_F(duplique, IncrementMovesVariablesToTheNextSymbolOfTheirKind) {
  fiche_projet(ENTIER, 24).symbole("LEVEL_9");
  fiche_projet(ENTIER, 25).symbole("LEVEL_10");
  fiche_projet(REEL, 3).symbole("FLOW_9");
  objet_graphique& o = p.objet(0, 701, 0, 0, 10, 10);
  o.libelle(u"PUMP 9");
  o.variable(0).type(ENTIER);
  o.variable(0).valeur(24);
  o.variable(1).type(REEL);
  o.variable(1).valeur(3);
  p.etat->marques[0] = 1;
  const issue_increment issue = incremente_copie(*p.etat, copie());
  EXPECT_TRUE(issue.increment);
  EXPECT_EQ(copiee(0).libelle(), u"PUMP 10");
  EXPECT_EQ(copiee(0).variable(0).valeur(), 25);
  EXPECT_EQ(copiee(0).variable(1).valeur(), 3) << "FLOW_10 does not exist: the variable stays";
  EXPECT_EQ(p.lu(0).libelle(), u"PUMP 9") << "the original is left alone";
}

// When nothing can be raised, incremente_copie reports the last text it examined; with no object
// marked the copy is empty and that text is "No object".
TEST_F(duplique, NothingToIncrementIsReportedWithTheLastTextExamined) {
  p.objet(0, 701, 0, 0, 10, 10).libelle(u"Tank");
  p.etat->marques[0] = 1;
  issue_increment issue = incremente_copie(*p.etat, copie());
  EXPECT_FALSE(issue.increment);
  EXPECT_EQ(issue.dernier, "Tank");
  p.lu(0).libelle(u"ABCDEFGHIJKLMNOPQRSTUVWXYZAB9");
  issue = incremente_copie(*p.etat, copie());
  EXPECT_FALSE(issue.increment) << "a label that would grow past 29 characters is not incrementable";
  EXPECT_EQ(copiee(0).libelle(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZAB9");
  p.etat->marques[0] = 0;
  EXPECT_EQ(incremente_copie(*p.etat, copie()).dernier, "No object");
}

// With integer symbols W19 to W31, entries at 20, 21 and 31 are expected to end at 20, 22 and 31,
// with suivant_copie returning 1; once symbol 22 becomes the one-letter X it returns 3 and nothing
// moves.
TEST_F(duplique, NextMovesVariablesAboveTheSystemOnesWhenBothHaveSymbols) {
  for (int i = 19; i <= 31; ++i) fiche_projet(ENTIER, i).symbole("W" + std::to_string(i));
  const struct {
    int indice, attendu;
  } cas[] = {{20, 20}, {21, 22}, {31, 31}};
  int i = 0;
  for (const auto& c : cas) {
    objet_graphique& o = p.objet(i, 701, 0, 0, 10, 10);
    o.variable(0).type(ENTIER);
    o.variable(0).valeur(c.indice);
    p.etat->marques[i++] = 1;
  }
  EXPECT_EQ(suivant_copie(*p.etat, copie()), 1) << "the first entry moved nothing, before any move";
  for (size_t k = 0; k < std::size(cas); ++k) EXPECT_EQ(copiee(int(k)).variable(0).valeur(), cas[k].attendu) << k;
  fiche_projet(ENTIER, 22).symbole("X");
  EXPECT_EQ(suivant_copie(*p.etat, copie()), 3) << "a one-letter symbol: nothing moves at all";
}
