/*
 * Tests grafcet_init, which clears the active steps and their forcing, then activates every
 * initial step and enables the transitions below it. A cleared step is redrawn only while the
 * project is running, but an activation is redrawn in either state.
 */
#include <gtest/gtest.h>

#include "runtime/grafcet/etapes_actives.h"
#include "shell/projet/projet_ouvert.h"
#include "tests/runtime/grafcet/grafcet_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

class SituationInitiale : public GrafcetEssai {};

}  // namespace

TEST_F(SituationInitiale, ClearsTheListedStepsAndStartsTheInitialOnes) {
  etape(0, 0, 0, 0, true);
  transition(0, 0, 1, faux());
  etape(0, 0, 2, 1);
  // An initial step on page 3, to show that initialisation covers every page.
  etape(3, 7, 4, 9, true);
  transition(3, 7, 5, faux());
  demarre_grafcet();
  // Step 1 is made active and forced by hand; init must clear both its activity and the forcing
  // count.
  etape_active(1);
  fiche_projet(X, 1).forcage(1);
  projet().nombre_forcages = 1;
  fiche_projet(X, 9).courante(0x300);  // a cleared low byte keeps the other bytes
  grafcet_init();
  EXPECT_EQ(active(1), 0);
  EXPECT_EQ(fiche_projet(X, 1).forcage(), 0);
  EXPECT_EQ(projet().nombre_forcages, 0);
  EXPECT_EQ(active(0), 1);
  EXPECT_EQ(courante(X, 9), 0x301);
  EXPECT_EQ(run().grafcet.nombre_actives, 2);
  // One transition below each initial step.
  EXPECT_EQ(run().grafcet.nombre_validees, 2);
  EXPECT_TRUE(validee(0, 0, 1));
  EXPECT_TRUE(validee(3, 7, 5));
  projet().nombre_forcages = 0;
}

TEST_F(SituationInitiale, CellsAreRedrawnOnlyWhileRunningWhenCleared) {
  etape(0, 0, 0, 0);
  etape(0, 1, 0, 1, true);
  grafcet_index();
  projet().etat = etat_run::edition;
  etape_active(0);
  grafcet_init();
  ASSERT_EQ(redessins.size(), 2u) << "two activations, and no redraw of the cleared step while editing";
  EXPECT_EQ(redessins[1].colonne, 1);
  redessins.clear();
  projet().etat = etat_run::en_marche;
  grafcet_init();
  ASSERT_EQ(redessins.size(), 2u);
  // While running, clearing active step 1 first redraws it, then its activation as an initial step
  // redraws it again.
  EXPECT_EQ(redessins[0].colonne, 1) << "the cleared step";
  EXPECT_EQ(redessins[1].colonne, 1) << "activated again";
}
