/*
 * Tests verify_structure's counterpart verifie_structure, which visits the GRAFCET pages and
 * writes the first fault found to the journal. A correct loop produces a single OK line and leaves
 * the run tables and step values untouched, while the operand of an empty cell is reset to none.
 * Each parameterised case builds a small page through the fixture helpers and compares the first
 * journal line with the expected title and text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/grafcet/controle_grafcet.h"
#include "tests/runtime/grafcet/grafcet_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

class ControleGrafcet : public GrafcetEssai {
 public:
  // The jump loop of the run tests, one row lower so that the origin link
  // naming step 1 stands above step 0.
  static void boucle(int p, int x) {
    origine(p, x, 0, 1);
    etape(p, x, 1, 0, true);
    transition(p, x, 2, var(B, 10));
    etape(p, x, 3, 1);
    transition(p, x, 4, var(B, 11));
    saut(p, x, 5, 0);
  }
};

}  // namespace

TEST_F(ControleGrafcet, ACorrectJumpLoopIsReportedOkAndNothingOfTheRunChanges) {
  boucle(0, 2);
  projet().etat = etat_run::edition;
  // Run tables and steps as a previous run left them.
  run().grafcet.nombre_actives = 1;
  run().grafcet.etapes_actives[0] = 1;
  run().grafcet.nombre_validees = 1;
  run().grafcet.transitions_validees[0] = transition_validee{0, 2, 4, 1};
  run().grafcet.index_etapes[0] = position_case{5, 5, 5};
  fiche_projet(X, 1).courante(1);
  // A byte copy of the whole run tables, compared with memcmp after the check to prove that
  // nothing in them changed.
  tables_grafcet avant = run().grafcet;
  // An empty cell is given operand type 3, so the test can see the check reset it.
  C(0, 9, 9).variable().type(3);

  // The second argument shows up in the OK line: 0 here gives "Grafcet Page 0 OK", and 1 in
  // ControleCas gives "Page 1".
  const resultat_controle r = verifie_structure(projet().bloc, 0);
  // A page of -1 and a step of -1 mean that no fault was found.
  EXPECT_EQ(r.cellule.page, -1);
  EXPECT_EQ(r.etape_incorrecte, -1);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].titre, "Grafcet Page 0 OK");
  EXPECT_EQ(std::memcmp(&avant, &run().grafcet, sizeof run().grafcet), 0);
  EXPECT_EQ(courante(X, 0), 0);
  EXPECT_EQ(courante(X, 1), 1);
  EXPECT_EQ(C(0, 9, 9).variable().type(), K_VIDE) << "an empty cell's operand becomes none";
  EXPECT_EQ(C(0, 2, 2).variable().type(), B);
}

TEST_F(ControleGrafcet, AMissingTransitionBelowAStepIsReportedWithItsPageAndCell) {
  boucle(0, 2);
  etape(2, 4, 6, 7);
  etape(3, 0, 0, 8);  // never reached: the first fault ends the visit
  // The loop on page 0 is correct, so the first fault met is step 7 on page 2, which has no
  // transition under it.
  const resultat_controle r = verifie_structure(projet().bloc, 2);
  EXPECT_EQ(r.cellule.page, 2);
  EXPECT_EQ(r.cellule.colonne, 4);
  EXPECT_EQ(r.cellule.rangee, 6);
  const auto lignes = journal->lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].titre, "Grafcet:");
  EXPECT_EQ(lignes[0].texte, "Transition is missing (P=2, X=4, Y=6)");
}

// One check case: its name for the test id, a builder that draws the cells, and the expected title
// and text of the first journal line.
struct cas_controle {
  const char* nom;
  void (*construit)();
  const char* titre;
  const char* texte;
};

// Prints only the name, so that gtest output names the case instead of dumping the pointers.
void PrintTo(const cas_controle& c, std::ostream* os) { *os << c.nom; }

class ControleCas : public ControleGrafcet, public testing::WithParamInterface<cas_controle> {};

TEST_P(ControleCas, ReportsTheFirstFault) {
  // The builders are captureless lambdas that convert to plain function pointers; they can write
  // to the project only through the fixture's static helpers.
  GetParam().construit();
  // The result is ignored here; only the journal is compared.
  verifie_structure(projet().bloc, 1);
  const auto lignes = journal->lignes();
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes[0].titre, GetParam().titre);
  EXPECT_EQ(lignes[0].texte, GetParam().texte);
}

using G = GrafcetEssai;
INSTANTIATE_TEST_SUITE_P(
    Structures, ControleCas,
    testing::Values(
        cas_controle{"JumpWithoutOrigin",
                     [] {
                       // Two jumps target steps 4 and 3, but no origin cell names either of them;
                       // the fault is reported with step number 3.
                       G::etape(0, 0, 0, 3, true);
                       G::transition(0, 0, 1, G::un());
                       G::saut(0, 0, 2, 4);
                       G::etape(0, 5, 0, 4);
                       G::transition(0, 5, 1, G::un());
                       G::saut(0, 5, 2, 3);
                     },
                     "Grafcet Error", "Incorrect Step connection 3"},
        cas_controle{"StepMissingBelowATransition",
                     [] {
                       G::etape(0, 1, 0, 0, true);
                       G::transition(0, 1, 1, G::un());
                     },
                     "Grafcet:", "Step is missing (P=0, X=1, Y=1)"},
        cas_controle{"OneStepUnderADoubleLine",
                     [] {
                       // The double line below the transition spans columns 1 and 2, yet only
                       // column 1 has a step; the fault is reported at the transition's cell
                       // (1,1).
                       G::transition(1, 1, 1, G::un());
                       G::ligne_bas(1, 1, 1, 2, 2);
                       G::etape(1, 1, 2, 0);
                     },
                     "Grafcet:", "Step is missing (P=1, X=1, Y=1)"},
        cas_controle{"TwoTransitionsUnderAStepsDoubleLine",
                     [] {
                       // Two steps share one double line over two transitions; the fault is
                       // reported at the first step's cell (1,0).
                       G::etape(0, 1, 0, 0);
                       G::etape(0, 2, 0, 1);
                       G::ligne_haut(0, 1, 1, 2, 2);
                       G::transition(0, 1, 1, G::un());
                       G::transition(0, 2, 1, G::un());
                     },
                     "Grafcet:", "Too many transitions (P=0, X=1, Y=0)"},
        cas_controle{"MixedLinksBelowAStep",
                     [] {
                       G::etape(0, 1, 0, 0);
                       G::continuation(0, 1, 1);
                       // The cell below the continuation gets an upper link of code 2 on its left
                       // and code 1 on its right, a double line and a single line meeting; the
                       // mixture is reported at the step.
                       G::C(0, 1, 2).lien_haut_g(2);
                       G::C(0, 1, 2).lien_haut_d(1);
                     },
                     "Grafcet:", "Mixture AND/OR (P=0, X=1, Y=0)"},
        cas_controle{"DamagedStepNumber",
                     [] {
                       G::etape(0, 1, 0, 0, true);
                       G::transition(0, 1, 1, G::un());
                       // Step number 77 lies outside 0..31, so the lower step is reported at
                       // (1,2).
                       G::etape(0, 1, 2, 77);
                     },
                     "Grafcet:", "Wrong step number (P=0, X=1, Y=2)"},
        cas_controle{"AndConvergenceAndDivergenceWithTwoJumpsBack",
                     [] {
                       // Initial steps 0 and 1 converge by a double line into the transition at
                       // (2,2), which diverges to step 2 and, through a continuation, to step 3.
                       // Each branch jumps back to step 0 or 1, and both origins head the page.
                       // The structure is correct, so the first line is the OK line.
                       G::origine(4, 1, 0, 2);
                       G::origine(4, 3, 0, 3);
                       G::etape(4, 1, 1, 0, true);
                       G::etape(4, 3, 1, 1, true);
                       G::ligne_haut(4, 2, 1, 3, 2);
                       G::transition(4, 2, 2, G::un());
                       G::ligne_bas(4, 2, 1, 3, 2);
                       G::etape(4, 1, 3, 2);
                       G::continuation(4, 3, 3);
                       G::etape(4, 3, 4, 3);
                       G::transition(4, 1, 4, G::un());
                       G::saut(4, 1, 5, 0);
                       G::transition(4, 3, 5, G::un());
                       G::saut(4, 3, 6, 1);
                     },
                     "Grafcet Page 1 OK", ""}),
    [](const testing::TestParamInfo<cas_controle>& i) { return std::string(i.param.nom); });
