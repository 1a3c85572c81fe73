/*
 * Exercises valide_saisie_cellule, which reads the text typed into a cell into its operand and
 * keeps the etapes_utilisees table in line with it. A step takes a number or a step symbol, a jump
 * takes any step number, and a transition takes a boolean operand. A refused text leaves the
 * operand and the marked numbers as they were.
 */
#include "editors/grafcet/saisie_cellule.h"

#include "editors/grafcet/outils_grafcet.h"
#include "tests/editors/grafcet/grafcet_edition_essai.h"

using SaisieCellule = GrafcetEdition;

TEST_F(SaisieCellule, AStepTakesANumberOrAStepSymbol) {
  etapes_utilisees e;
  struct cas {
    const char* texte;
    issue_saisie_cellule issue;
    int32_t numero;  // afterwards
  };
  const cas cas_[] = {
      {"0", issue_saisie_cellule::acceptee, 0},
      {"5", issue_saisie_cellule::acceptee, 5},
      {"12abc", issue_saisie_cellule::acceptee, 12},  // its leading number
      {"X_0009", issue_saisie_cellule::acceptee, 9},
      {"00", issue_saisie_cellule::refusee, 1},        // not "0": through the codec, which refuses it
      {"32", issue_saisie_cellule::refusee, 1},
      {"T_0003", issue_saisie_cellule::refusee, 1},    // a transition variable
      {"", issue_saisie_cellule::refusee, 1},
  };
  for (const cas& c : cas_) {
    // Each case starts from a step numbered 1 and marked, so a refusal must keep 1 marked and an
    // accepted new number must free it.
    e = etapes_utilisees{};
    case_grafcet k{};
    init_cellule(k, CASE_ETAPE, e);
    k.variable().valeur(1);
    e.marque(1);
    EXPECT_EQ(valide_saisie_cellule(k, c.texte, e), c.issue) << c.texte;
    EXPECT_EQ(k.variable().valeur(), c.numero) << c.texte;
    EXPECT_EQ(k.variable().type(), ETAPE) << c.texte;
    EXPECT_TRUE(e.utilisee(c.numero)) << c.texte;
    if (c.numero != 1) {
      EXPECT_FALSE(e.utilisee(1)) << c.texte << ": the old number is freed";
    }
  }
}

TEST_F(SaisieCellule, AnotherStepsNumberIsRefusedAndTheOldNumberKept) {
  etape(0, 0, 0, 3);
  etape(0, 0, 2, 4);
  etapes_utilisees e;
  e.reconstruit(projet().bloc);
  case_grafcet k = C(0, 0, 2);
  // 3 belongs to another step, so the text is refused with the Existing Step journal line and step
  // 4 keeps its number.
  EXPECT_EQ(valide_saisie_cellule(k, "3", e), issue_saisie_cellule::etape_existante);
  EXPECT_TRUE(journal_a("Existing Step"));
  EXPECT_EQ(k.variable().valeur(), 4);
  EXPECT_TRUE(e.utilisee(3));
  EXPECT_TRUE(e.utilisee(4));
  // A new step whose proposed number was never marked leaves nothing marked.
  case_grafcet n{};
  init_cellule(n, CASE_ETAPE, e);
  EXPECT_EQ(n.variable().valeur(), 5);
  // 5 was only proposed and never marked, so the refusal must not mark it.
  EXPECT_EQ(valide_saisie_cellule(n, "4", e), issue_saisie_cellule::etape_existante);
  EXPECT_FALSE(e.utilisee(5));
}

TEST_F(SaisieCellule, JumpsTakeAnyStepNumber) {
  etape(0, 0, 0, 3);
  etapes_utilisees e;
  e.reconstruit(projet().bloc);
  for (uint8_t genre : {uint8_t{CASE_DESTINATION}, uint8_t{CASE_ORIGINE}}) {
    case_grafcet k{};
    init_cellule(k, genre, e);
    // Jumps point at steps, so the number of the existing step 3 is exactly what they take.
    EXPECT_EQ(valide_saisie_cellule(k, "3", e), issue_saisie_cellule::acceptee);
    EXPECT_EQ(k.variable().valeur(), 3);
  }
}

TEST_F(SaisieCellule, AReceptivityIsABooleanOperandAndNotEmpty) {
  etapes_utilisees e;
  case_grafcet k{};
  init_cellule(k, CASE_TRANSITION, e);
  EXPECT_EQ(valide_saisie_cellule(k, "", e), issue_saisie_cellule::refusee);
  EXPECT_EQ(k.variable().type(), TRANSITION);
  fiche_projet(BIT, 10).symbole("START");
  fiche_projet(ENTIER, 8).symbole("COUNT");
  const std::string symbole = "START";
  // The text "/#START" gives bit 10, the bit named START, with the M_NEG modifier.
  EXPECT_EQ(valide_saisie_cellule(k, "/#" + symbole, e), issue_saisie_cellule::acceptee);
  EXPECT_EQ(k.variable().type(), BIT);
  EXPECT_EQ(k.variable().valeur(), 10);
  EXPECT_EQ(k.variable().modificateur(), M_NEG);
  EXPECT_EQ(valide_saisie_cellule(k, fiche_projet(ENTIER, 8).symbole(), e), issue_saisie_cellule::refusee)
      << "an integer is no receptivity";
  EXPECT_EQ(k.variable().type(), BIT) << "the refused text left the operand as it was";
}
