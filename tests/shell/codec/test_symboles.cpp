/*
 * Checks symbol lookup over the project records. code_symbole reads an optional prefix such as
 * "/#" or "S#" and finds the named variable. It sets the global dernier_symbole to the kind, index
 * and modifier found. It journals a misplaced '#' or, during a rename check, a clash with another
 * variable. cherche_symbole does the same lookup without journalling and without touching
 * dernier_symbole.
 */
#include <gtest/gtest.h>

#include "shell/codec/symboles.h"
#include "tests/shell/journal_capture.h"
#include "tests/shell/projet_essai.h"

namespace {

// DOUBLE is defined on both input 5 and bit 3, so that lookup order and clash reports can be
// tested.
class Symboles : public ProjetEssai {
 protected:
  // Collects journal lines written during each test so that they can be compared.
  capture_journal journal;
  void SetUp() override {
    ProjetEssai::SetUp();
    fiche_projet(ENTREE, 5).symbole("DOUBLE");
    fiche_projet(BIT, 3).symbole("DOUBLE");
    fiche_projet(ENTREE, 1).symbole("START");
    fiche_projet(SORTIE, 2).symbole("MOTOR");
    fiche_projet(ENTIER, 24).symbole("COUNT");
    fiche_projet(ETAPE, 31).symbole("X31");
    fiche_projet(TRANSITION, 0).symbole("T0");
  }
};

TEST_F(Symboles, PrefixesByFamily) {
  // The contact family is 0 and the coil family is 128. Coil results carry bit 128 in the
  // modifier, so S# gives 128 + 8 = 136.
  const int contact = 0, bobine = 128;
  // Results are the variable index on success, -1 for an unknown name or a prefix the family
  // refuses, and -3 for an empty text. On any failure dernier_symbole.type is 128.
  struct { const char* texte; int famille; int resultat, type, modificateur; } cas[] = {
      {"START", contact, 1, ENTREE, 0},        {"/#START", contact, 1, ENTREE, 1},
      {"P#START", contact, 1, ENTREE, 2},      {"N#START", contact, 1, ENTREE, 4},
      {"F#COUNT", contact, 24, ENTIER, 32},    {"S#START", contact, -1, 128, 0},
      {"MOTOR", bobine, 2, SORTIE, 128},       {"/#MOTOR", bobine, 2, SORTIE, 129},
      {"S#MOTOR", bobine, 2, SORTIE, 136},     {"R#MOTOR", bobine, 2, SORTIE, 144},
      {"U#MOTOR", bobine, 2, SORTIE, 192},     {"P#MOTOR", bobine, -1, 128, 0},
      {"p#START", contact, -1, 128, 0},        {"X31", 2, 31, ETAPE, 0},
      {"T0", contact, 0, TRANSITION, 0},       {"START", aucun_prefixe, 1, ENTREE, 128},
      {"UNKNOWN", contact, -1, 128, 0},        {"start", contact, -1, 128, 0},
      {"", contact, -3, 128, 0},               {"/#", contact, -1, 128, 0},
  };
  for (auto& c : cas) {
    EXPECT_EQ(code_symbole(c.texte, aucune_variable, aucune_variable, c.famille), c.resultat) << c.texte;
    EXPECT_EQ(dernier_symbole.type, c.type) << c.texte;
    if (c.resultat >= 0) {
      EXPECT_EQ(dernier_symbole.indice, c.resultat) << c.texte;
      EXPECT_EQ(dernier_symbole.modificateur, c.modificateur) << c.texte;
    }
  }
  // Refused prefixes, unknown names and empty texts journal nothing; only a misplaced '#' does.
  EXPECT_TRUE(journal.lignes().empty());
}

TEST_F(Symboles, LowerIndexThenLowerKindWins) {
  // Input 5 and bit 3 are both named DOUBLE, and bit 3 wins on its lower index.
  EXPECT_EQ(code_symbole("DOUBLE", aucune_variable, aucune_variable, 0), 3);
  EXPECT_EQ(dernier_symbole.type, BIT);
  fiche_projet(ENTIER, 3).symbole("DOUBLE");
  EXPECT_EQ(code_symbole("DOUBLE", aucune_variable, aucune_variable, 0), 3);
  EXPECT_EQ(dernier_symbole.type, BIT) << "at equal index the lower kind";
}

// A '#' not preceded by a known prefix, or any prefix when the family is aucun_prefixe, returns
// -2. Each such text journals exactly one line, with the text itself as detail.
TEST_F(Symboles, MisplacedHash) {
  struct { const char* texte; int famille; } cas[] = {{"AB#C", 0}, {"#A", 0}, {"/#START", aucun_prefixe}};
  for (auto& c : cas) {
    journal.vide();
    EXPECT_EQ(code_symbole(c.texte, aucune_variable, aucune_variable, c.famille), -2) << c.texte;
    ASSERT_EQ(journal.lignes().size(), 1u);
    EXPECT_EQ(journal.lignes()[0], (ligne_capturee{"Spreechless Character...", c.texte, 12}));
  }
}

TEST_F(Symboles, RenameCheckSkipsTheVariableItselfAndReportsOthers) {
  // Passing output 2 as the variable being renamed makes MOTOR count as free, so the result is -1.
  EXPECT_EQ(code_symbole("MOTOR", SORTIE, 2, aucun_prefixe), -1) << "the renamed variable does not count";
  EXPECT_TRUE(journal.lignes().empty());
  EXPECT_EQ(code_symbole("DOUBLE", ENTREE, 5, aucun_prefixe), 3);
  ASSERT_EQ(journal.lignes().size(), 1u);
  // With input 5 as the renamed variable, the other DOUBLE is found, and its name is reported with
  // its kind in brackets.
  EXPECT_EQ(journal.lignes()[0], (ligne_capturee{"Existing Symbol... DOUBLE[Bits]", "", 12}));
  journal.vide();
  EXPECT_EQ(code_symbole("DOUBLE", aucune_variable, aucune_variable, aucun_prefixe), 3);
  EXPECT_TRUE(journal.lignes().empty()) << "a plain lookup reports nothing";
}

TEST_F(Symboles, SilentLookupFindsTheSameAndLeavesNoTrace) {
  // dernier_symbole is preset so that the end of the test can show cherche_symbole leaves it
  // alone.
  dernier_symbole = {ENTIER, 24, 0};
  const struct { const char* texte; int famille; int16_t code; int type; } cas[] = {
      {"P#START", 0, 1, ENTREE}, {"AB#C", 0, -2, 128}, {"DOUBLE", aucun_prefixe, 3, BIT}, {"", 0, -3, 128},
      {"UNKNOWN", 0, -1, 128}};
  for (const auto& c : cas) {
    // Input 5 is passed as the excluded variable in every case, so "DOUBLE" finds bit 3 without
    // any journal line.
    const resultat_symbole r = cherche_symbole(c.texte, ENTREE, 5, c.famille);
    EXPECT_EQ(r.code, c.code) << c.texte;
    EXPECT_EQ(r.trouve.type, c.type) << c.texte;
  }
  EXPECT_TRUE(journal.lignes().empty()) << "neither a misplaced # nor an existing symbol is journalled";
  EXPECT_EQ(dernier_symbole.type, ENTIER);
  EXPECT_EQ(dernier_symbole.indice, 24);
}

TEST(NomTypeVariable, Names) {
  const char* noms[] = {"Inputs", "Outputs", "Bits", "Integers", "Reals", "Steps", "Transitions"};
  for (int k = 0; k < 7; ++k) EXPECT_STREQ(nom_type_variable(k), noms[k]);
  // Index 7 is past the seven kinds and gives an empty name.
  EXPECT_STREQ(nom_type_variable(7), "");
}

}  // namespace
