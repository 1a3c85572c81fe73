/*
 * Tests how preparing a run turns the project's variable records into run tables, and how a
 * scenario file is replayed into them. Each test fills records through the fixture, calls
 * variables_prepare_run or demarre_run, steps cycles, and then reads run(), projet() or the
 * captured journal. Function keys come from symbol suffixes in braces. A bound key stores its
 * variable as type * 32 + index, so BIT 10 gives BIT * 32 + 10.
 */
#include "runtime/run/liaisons_run.h"
#include "runtime/run/fichier_scenario.h"
#include "tests/runtime/run/run_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"
#include "tests/nom_temporaire.h"

namespace {

// Bad suffixes are not fatal: each is reported to the callback as its full symbol and is left
// unbound.
TEST_F(RunEssai, FunctionKeyBindingsFromSymbols) {
  fiche_projet(BIT, 10).symbole("Pump{F03S}");
  // F3 with S is already taken by Pump, so this second claim is rejected rather than overwriting
  // the first.
  fiche_projet(BIT, 11).symbole("Valve{F03S}");  // duplicate
  fiche_projet(BIT, 12).symbole("{F00x}");       // key 0
  fiche_projet(ENTIER, 22).symbole("lamp{f03s}");  // lower case: F3 without modifier
  fiche_projet(SORTIE, 4).symbole("{F13C}");       // no such key
  fiche_projet(ENTREE, 1).symbole("{F12A}");
  std::vector<std::string> erreurs;
  variables_prepare_run(false, [&](const std::string& s) { erreurs.push_back(s); });
  // The first subscript is the key number minus one, so F03 lands at 2 and F12 at 11. The second
  // subscript is the modifier: S gives 2, A gives 3, and a lower-case suffix gives 0.
  EXPECT_EQ(run().touches_fonction[2][2], BIT * 32 + 10);
  EXPECT_EQ(run().touches_fonction[2][0], ENTIER * 32 + 22);
  EXPECT_EQ(run().touches_fonction[11][3], ENTREE * 32 + 1);
  EXPECT_EQ(erreurs, (std::vector<std::string>{"{F13C}", "Valve{F03S}", "{F00x}"}));
  // Counts are one past the highest index used, so BIT 12 gives 13 and ENTIER 22 gives 23. A type
  // with no records counts 0.
  EXPECT_EQ(run().nombre_variables[BIT], 13);
  EXPECT_EQ(run().nombre_variables[ENTIER], 23);
  EXPECT_EQ(run().nombre_variables[REEL], 0);
}

TEST_F(RunEssai, RunUnforcesSystemVariablesAndCountsTheOthers) {
  fiche_projet(BIT, 1).forcage(1);
  fiche_projet(BIT, 1).initiale(0);
  fiche_projet(BIT, 1).courante(1);
  fiche_projet(ENTIER, 30).forcage(1);
  fiche_projet(ENTIER, 30).initiale(4);
  fiche_projet(ENTIER, 30).courante(9);
  // Passing false skips initialisation, and a null callback is allowed when no errors are
  // expected.
  variables_prepare_run(false, nullptr);
  EXPECT_EQ(fiche_projet(BIT, 1).forcage(), 0);
  EXPECT_EQ(fiche_projet(BIT, 1).courante(), 0);
  // The unforced BIT 1 no longer counts, so only ENTIER 30 remains in the forcing count.
  EXPECT_EQ(projet().nombre_forcages, 1);
  EXPECT_EQ(fiche_projet(ENTIER, 30).courante(), 9) << "kept without INIT";
  // With true, INIT copies each initial value into both the current and the previous value.
  variables_prepare_run(true, nullptr);
  EXPECT_EQ(fiche_projet(ENTIER, 30).courante(), 4);
  EXPECT_EQ(fiche_projet(ENTIER, 30).precedente(), 4);
}

TEST_F(RunEssai, ScenarioReplaySkipsRecordsOutOfRange) {
  const std::string chemin = (chemin_temporaire("rejoue_essai.SVA")).string();
  {
    fichier_scenario f;
    ASSERT_TRUE(f.ouvre(chemin, true));
    auto ecrit = [&](uint32_t t, uint8_t classe, int16_t index, int32_t v, uint8_t force) {
      enreg_scenario e;
      e.temps(t);
      e.classe(classe);
      e.index(index);
      e.valeur(v);
      e.forcage(force);
      f.ajoute(e);
    };
    ecrit(0, ENTIER, 25, 9, 1);
    // Class 9 and BIT 40 are two invalid records placed between valid ones. Replay must skip them
    // and still reach the record at time 30.
    ecrit(0, 9, 3, 1, 0);
    ecrit(0, BIT, 40, 1, 0);
    ecrit(30, BIT, 12, 1, 0);
  }
  std::vector<std::string> barre;
  liaisons_run().message_barre = [&](const std::string& t, int) { barre.push_back(t); };
  fiche_projet(ENTIER, 25).symbole("LEVEL");
  run().scenario = std::make_unique<fichier_scenario>();
  ASSERT_TRUE(run().scenario->ouvre(chemin, false));
  run().mode_scenario = SCENARIO_REJOUE;
  demarre_run();
  cycles(1);
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 9);
  EXPECT_EQ(fiche_projet(ENTIER, 25).forcage(), 1);
  EXPECT_EQ(projet().nombre_forcages, 1);
  // Records are taken one per cycle, so these two cycles consume exactly the two invalid records.
  // Each one leaves an error line in the journal.
  cycles(2);  // one record per cycle: both bad ones skipped
  int erreurs = 0;
  for (const auto& l : journal_capture().lignes()) erreurs += l.titre == "Scenario record error";
  EXPECT_EQ(erreurs, 2);
  EXPECT_EQ(fiche_projet(BIT, 12).courante(), 0) << "not before its time";
  cycles(3);
  EXPECT_EQ(fiche_projet(BIT, 12).courante(), 1);
  cycles(1);
  EXPECT_FALSE(run().scenario->ouvert()) << "the file closes at its end";
  // The bar message names the variable by its symbol, not its index, followed by the record time
  // in ms.
  EXPECT_EQ(barre.front(), "SC:LEVEL(0ms)");
  std::filesystem::remove(chemin);
}

}  // namespace
