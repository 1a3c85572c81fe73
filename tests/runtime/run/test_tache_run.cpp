/*
 * Tests the run task through the RunEssai fixture, whose clock `horloge` only moves when a test or
 * callback moves it, and which records the timers armed and the journal lines written. Each test
 * sets project records and `liaisons_run()` callbacks before `demarre_run()`, steps whole cycles
 * with `cycles(n)` or with `cycle_execute` and `cycle_rythme`, then reads variables through `var_`
 * and the cycle state through `run()`. The stop is always driven the same way: set `etat` to
 * `arret_demande`, clear `tache_enregistree`, then call `tache_termine()`, which runs the final
 * pass. The simulated time, the system variables, the pulses, App Init, the page requests and the
 * timers are all checked against numbers that follow from the 10 ms period.
 */
#include "runtime/run/liaisons_run.h"
#include "tests/runtime/run/run_essai.h"

#include "runtime/affichage/tampons_tendance.h"
#include "runtime/run/installation_run.h"
#include "enregistrements/objet_graphique.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// One case of the time factor: `coeff` is a percentage, since the expected time is the real time
// times `coeff` over 100. `periode` is the cycle period written into the block header, and
// `cycles` is how many cycles run.
struct cas_coeff {
  int32_t coeff, periode, cycles;
};

// Sum of the real elapsed times after n cycles: the first cycle measures 0, the
// second the wait to target + 1, then one period each.
int64_t reel_apres(int periode, int n) { return n < 2 ? 0 : static_cast<int64_t>(periode) * (n - 1) + 1; }

class FacteurTemps : public RunEssai, public ::testing::WithParamInterface<cas_coeff> {};

// For {50, 10, 100}, the real time is 10 × 99 + 1 = 991, and 991 × 50 / 100 gives 495. This total
// can only match if the half-milliseconds each cycle drops are kept and added back later.
TEST_P(FacteurTemps, SimulatedTimeAndSystemVariablesFollowTheFactor) {
  const cas_coeff c = GetParam();
  entete(projet().bloc).periode(static_cast<int16_t>(c.periode));
  fiche_projet(ENTIER, entier_coeff).initiale(c.coeff);
  demarre_run();
  cycles(c.cycles);
  // Negative factors are taken as 0 and large ones as `coeff_temps_max`, so {-20, …} expects 0 ms
  // and {1000000, …} expects the capped rate.
  const int64_t coeff = std::clamp<int64_t>(c.coeff, 0, coeff_temps_max);
  const int64_t attendu = reel_apres(c.periode, c.cycles) * coeff / 100;
  const uint32_t ts = static_cast<uint32_t>(run().cycle.temps_simule.load());
  EXPECT_EQ(ts, attendu) << "the remainder of each division is carried over";
  // With ts = 991, the tenths clock reads 9. The tenth top is (991 / 50) & 1 = 1, so it flips
  // every 50 ms. The hundredth top is (991 / 5) & 1 = 0, so it flips every 5 ms.
  EXPECT_EQ(var_(ENTIER, entier_horloge_dixieme).courante(), static_cast<int32_t>(ts / 100));
  EXPECT_EQ(var_(BIT, bit_top_dixieme).courante(), static_cast<int32_t>((ts / 50) & 1));
  EXPECT_EQ(var_(BIT, bit_top_centieme).courante(), static_cast<int32_t>((ts / 5) & 1));
  EXPECT_EQ(var_(ENTIER, entier_cycle).courante(), run().cycle.dt_cycle);
  int hors_limites = 0;
  for (const auto& l : journal_capture().lignes()) hors_limites += l.titre == "Time factor out of range";
  // The warning is counted over the whole captured journal, so a factor out of range must log it
  // once across all the cycles, not once per cycle.
  EXPECT_EQ(hors_limites, c.coeff < 0 || c.coeff > coeff_temps_max ? 1 : 0) << "said once, not every cycle";
}

// The cases {50, 1, 1000} and {33, 1, 1000} run 1 ms cycles, where a single cycle's share rounds
// down to 0. Only the carried remainder makes them reach 500 and 330.
INSTANTIATE_TEST_SUITE_P(Cycles, FacteurTemps,
                         ::testing::Values(cas_coeff{100, 10, 100}, cas_coeff{50, 10, 100}, cas_coeff{150, 10, 100},
                                           cas_coeff{0, 10, 100}, cas_coeff{-20, 10, 100}, cas_coeff{50, 1, 1000},
                                           cas_coeff{33, 1, 1000}, cas_coeff{200, 50, 40},
                                           cas_coeff{1000000, 10, 5}));

TEST_F(RunEssai, HalfSpeedAtOneMillisecondDoesNotStandStill) {
  entete(projet().bloc).periode(1);
  fiche_projet(ENTIER, entier_coeff).initiale(50);
  demarre_run();
  cycles(3);
  const int32_t avant = run().cycle.temps_simule;
  cycles(100);
  // At 1 ms and 50 %, each cycle is worth half a millisecond. Dropping the half every cycle would
  // leave the time still, but carrying it adds 1 ms every second cycle, so 100 cycles give 50.
  EXPECT_EQ(run().cycle.temps_simule - avant, 50);
}

TEST_F(RunEssai, PulseExpiresIntoAnUnforcedToggleExecutedTheNextCycle) {
  fiche_projet(BIT, 10).symbole("PULSE");
  fiche_projet(BIT, 10).initiale(1);
  fiche_projet(BIT, 10).courante(1);
  demarre_run();
  ASSERT_TRUE(impulsion_ajoute(op(BIT, 10), 50));
  // Remaining: 50, 39, 29, 19, 9, then expired in cycle 6 and executed in cycle 7.
  cycles(6);
  EXPECT_EQ(var_(BIT, 10).courante(), 1);
  // After cycle 6 the pulse has already left the table, yet the bit still reads 1. The toggle it
  // produced is only applied in the following cycle.
  EXPECT_EQ(run().cycle.nb_impulsions, 0);
  cycles(1);
  EXPECT_EQ(var_(BIT, 10).courante(), 0);
  EXPECT_EQ(var_(BIT, 10).forcage(), 0);
}

// With factor 0 the simulated time never moves, so even 1 ms pulses never expire. The measured
// cycle time `entier_cycle` stays 0 as well.
TEST_F(RunEssai, PulsesNeverExpireWhileTimeStandsStill) {
  fiche_projet(ENTIER, entier_coeff).initiale(0);
  demarre_run();
  for (int i = 0; i < impulsions_max; ++i) ASSERT_TRUE(impulsion_ajoute(op(BIT, 10 + i), 1));
  EXPECT_FALSE(impulsion_ajoute(op(BIT, 25), 1)) << "ten entries at most";
  cycles(100);
  EXPECT_EQ(run().cycle.nb_impulsions, impulsions_max);
  EXPECT_EQ(var_(ENTIER, entier_cycle).courante(), 0);
}

TEST_F(RunEssai, AppInitIsSeenByExactlyOnePassOfThePrograms) {
  std::vector<int32_t> vus;
  liaisons_run().grafcet_evolution = [&] { vus.push_back(var_(BIT, bit_init_appli).courante()); };
  fiche_projet(ENTIER, 25).symbole("COUNT");
  fiche_projet(ENTIER, 25).initiale(3);
  demarre_run();
  cycles(3);
  var_(ENTIER, 25).courante(99);
  ASSERT_EQ(commande_poste(CMD_INIT_APPLI, nullptr, 0), 1);
  cycles(3);
  // The 1 is seen once after the start and once after the command, and each is followed by passes
  // that see 0.
  EXPECT_EQ(vus, (std::vector<int32_t>{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(var_(ENTIER, 25).courante(), 3) << "App Init restores the initial values";
  EXPECT_TRUE(journal_contient("Init Appli"));
}

// An App Init request starts the trend curves again, as Run does.
TEST_F(RunEssai, AppInitStartsTheTrendCurvesAgain) {
  // The object at slot (0, 0) gets type 1400 with option 1. Only its variable 0 is set, to integer
  // 25; the other four are `K_VIDE`. The test then expects a trend buffer at index 0 for it.
  objet_graphique& c = objet_bloc(projet().bloc, 0, 0);
  c.type_objet(1400);
  c.options(1);
  for (int k = 0; k < 5; ++k) c.variable(k).type(K_VIDE);
  c.variable(0).type(ENTIER);
  c.variable(0).valeur(25);
  fiche_projet(ENTIER, 25).symbole("COUNT");
  demarre_run();
  tendances_depart(projet().bloc);
  for (int v = 1; v <= 4; ++v) {
    var_(ENTIER, 25).courante(v);
    tendances_echantillonne();
  }
  const tampon_tendance& t = run().tampons_tendance->tampons[0];
  // Four samples move the write index to 4. After App Init, the index is back at 0 and the sampled
  // points read -1.
  ASSERT_EQ(t.index, 4);
  ASSERT_EQ(commande_poste(CMD_INIT_APPLI, nullptr, 0), 1);
  cycles(1);
  EXPECT_EQ(t.index, 0);
  EXPECT_EQ(t.courbes[0][0], -1);
  EXPECT_EQ(t.courbes[0][3], -1);
}

TEST_F(RunEssai, ForceResetUnforcesAndMarksTheVariablesChanged) {
  fiche_projet(BIT, 12).symbole("B12");
  demarre_run();
  cycles(1);
  const operande b12 = op(BIT, 12);
  // A click on a bit forces it, which the forcing count shows. `CMD_RAZ_FORCAGE` then clears both,
  // and the reset bit is back at 0 once that cycle ends.
  ASSERT_EQ(commande_poste(CMD_CLIC, &b12, 0), 1);
  cycles(1);
  EXPECT_EQ(var_(BIT, 12).forcage(), 1);
  EXPECT_EQ(projet().nombre_forcages, 1);
  ASSERT_EQ(commande_poste(CMD_RAZ_FORCAGE, nullptr, 0), 1);
  cycles(1);
  EXPECT_EQ(var_(BIT, 12).forcage(), 0);
  EXPECT_EQ(projet().nombre_forcages, 0);
  EXPECT_EQ(var_(BIT, bit_raz_forcage).courante(), 0);
}

TEST_F(RunEssai, FinalPassSeesCycleMinusOneAndTheThreadEnds) {
  std::vector<int32_t> cycles_vus;
  L(0, 0).code(LIGNE_LITTERALE);
  // The lambda captures nothing, so it reaches the test's vector through this static pointer.
  static std::vector<int32_t>* sortie;
  sortie = &cycles_vus;
  liaisons_run().litteral_execute = [] {
    sortie->push_back(fiche_projet(ENTIER, entier_cycle).courante());
    return int32_t{PAGE_TERMINEE};
  };
  demarre_run();
  EXPECT_EQ(projet().etat.load(), etat_run::en_marche);
  cycles(2);
  projet().etat = etat_run::arret_demande;
  run().cycle_programmes.tache_enregistree = false;
  tache_termine();
  ASSERT_EQ(cycles_vus.size(), 3u);
  EXPECT_EQ(cycles_vus[0], 0);
  // The first cycle measures 0 ms. The second measures 11 ms, the wait to the 10 ms target plus
  // one. The final pass reads -1.
  EXPECT_EQ(cycles_vus[1], 11);
  EXPECT_EQ(cycles_vus[2], -1);
  EXPECT_EQ(projet().etat.load(), etat_run::tache_finie);
  EXPECT_TRUE(journal_contient("RUNTIME"));
  EXPECT_EQ(journal_capture().lignes().back().texte, "Exit");
}

// A value the operator gave as Stop began (an in-place entry taken by Stop) lies
// in the ring when the stop request comes, with no cycle left to start: the
// thread executes it before its final pass, so it is written and forced in the
// table that Stop saves, and the final pass sees it. The next Run empties the
// ring: what is left there is lost.
TEST_F(RunEssai, ACommandPostedJustBeforeTheStopRequestIsExecutedBeforeTheFinalPass) {
  L(0, 0).code(LIGNE_LITTERALE);
  static float vue_finale;
  vue_finale = 0.0f;
  liaisons_run().litteral_execute = [] {
    if (fiche_projet(ENTIER, entier_cycle).courante() == -1)
      vue_finale = platform::bits_float(fiche_projet(REEL, 2).courante());
    return int32_t{PAGE_TERMINEE};
  };
  fiche_projet(REEL, 2).symbole("SET_POINT");
  fiche_projet(REEL, 2).initiale(platform::float_bits(60.0f));
  demarre_run();
  cycles(2);
  const operande consigne = op(REEL, 2);
  // The write lies in the queue when the stop is requested. The expectations show it applied and
  // forced before the final pass reads it.
  ASSERT_EQ(commande_poste(CMD_ECRIT_FORCE, &consigne, platform::float_bits(47.5f)), 1);
  projet().etat = etat_run::arret_demande;
  run().cycle_programmes.tache_enregistree = false;
  tache_termine();
  EXPECT_EQ(platform::bits_float(var_(REEL, 2).courante()), 47.5f);
  EXPECT_EQ(var_(REEL, 2).forcage(), 1);
  EXPECT_EQ(projet().nombre_forcages, 1);
  EXPECT_EQ(vue_finale, 47.5f) << "the final pass sees it";
  EXPECT_EQ(projet().etat.load(), etat_run::tache_finie);
}

TEST_F(RunEssai, LateCycleIsNotMadeUpButTheNextTargetsStay) {
  int n = 0;
  liaisons_run().grafcet_evolution = [&] {
    // The clock starts at 21 when the third cycle's callback moves it on, so that cycle ends at 56
    // and `dt_max` reads 35. The targets stay on the 10 ms grid: no wait happens while a target is
    // already past. The first real wait after that ends at 61, which is target 60 plus one.
    if (++n == 3) horloge.t += 35;  // a heavy third cycle
  };
  demarre_run();
  const uint32_t origine = run().origine_temps;
  std::vector<int32_t> retards;
  std::vector<uint32_t> debuts;
  for (int i = 0; i < 7; ++i) {
    debuts.push_back(horloge.t - origine);
    cycle_execute();
    cycle_rythme();
    retards.push_back(run().cycle.retard_cycle);
  }
  // Targets 10, 20 ... : cycles 4 and 5 start at once, cycle 6 is on time again.
  EXPECT_EQ(debuts, (std::vector<uint32_t>{0, 11, 21, 56, 56, 56, 61}));
  EXPECT_EQ(retards, (std::vector<int32_t>{0, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(run().cycle.dt_max, 35);
}

// The program's own wiring: a page is empty when it holds no object, whatever slot.
TEST_F(RunEssai, TheInstalledRunRefusesAPageWithoutObjects) {
  // `run_installe` puts the program's own page test in place of any test stub. Page 1 has no
  // object at any slot, so the request is refused and the page goes back to 0.
  run_installe();
  std::vector<int> vues;
  liaisons_run().affiche_vue = [&](int v) { vues.push_back(v); };
  objet_bloc(projet().bloc, 0, 0).type_objet(405);
  objet_bloc(projet().bloc, 2, 9).type_objet(400);
  demarre_run();
  cycles(1);
  var_(ENTIER, entier_page).courante(1);
  cycles(1);
  EXPECT_EQ(var_(ENTIER, entier_page).courante(), 0);
  EXPECT_TRUE(journal_contient("Page 1 empty !"));
  var_(ENTIER, entier_page).courante(2);
  cycles(1);
  EXPECT_EQ(vues, (std::vector<int>{303}));
}

TEST_F(RunEssai, PageRequestsShowViewsOrRevert) {
  std::vector<int> vues;
  liaisons_run().affiche_vue = [&](int v) { vues.push_back(v); };
  // Only page 5 counts as empty here. Of the requests for 3, 5, 17, 22 and 31, only two add a
  // view, and the last timer armed is 55000 with no delay.
  liaisons_run().page_non_vide = [](int p) { return p != 5; };
  demarre_run();
  cycles(1);
  var_(ENTIER, entier_page).courante(3);
  cycles(1);
  var_(ENTIER, entier_page).courante(5);
  cycles(1);
  EXPECT_EQ(var_(ENTIER, entier_page).courante(), 3) << "an empty page is refused";
  EXPECT_TRUE(journal_contient("Page 5 empty !"));
  var_(ENTIER, entier_page).courante(17);
  cycles(1);
  EXPECT_EQ(var_(ENTIER, entier_page).courante(), 17) << "17 shows nothing and stays";
  var_(ENTIER, entier_page).courante(22);
  cycles(1);
  var_(ENTIER, entier_page).courante(31);
  cycles(1);
  EXPECT_EQ(vues, (std::vector<int>{304, 603}));
  ASSERT_FALSE(timers.empty());
  EXPECT_EQ(timers.back().id, 55000);
  EXPECT_EQ(timers.back().delai, 0);
}

TEST_F(RunEssai, SystemVariablesChangeDetectedWithoutNamedVariables) {
  // No integer is named: the count of integers is 0, yet the clock keeps its
  // previous-cycle value in step.
  demarre_run();
  cycles(30);
  EXPECT_EQ(run().nombre_variables[ENTIER], 0);
  // The previous-cycle copy matching the current value shows the clock's change tracking runs even
  // though no integer is counted.
  EXPECT_EQ(var_(ENTIER, entier_horloge_dixieme).precedente(), var_(ENTIER, entier_horloge_dixieme).courante());
  EXPECT_GT(var_(ENTIER, entier_horloge_dixieme).courante(), 0);
}

TEST_F(RunEssai, ExternalStopUnlocksAndArmsStopThenClose) {
  bool bit = false;
  // `std::exchange` clears the flag as it is read, so the external stop is seen in only one cycle.
  liaisons_run().arret_externe = [&] { return std::exchange(bit, false); };
  demarre_run();
  projet().verrou_actif = 1;
  cycles(2);
  EXPECT_TRUE(timers.empty());
  bit = true;
  cycles(1);
  EXPECT_EQ(projet().verrou_actif, 0);
  // One cycle after the signal, the lock is off and two timers are armed: 50000 after 50 ms, then
  // 45000 after 250 ms.
  ASSERT_EQ(timers.size(), 2u);
  EXPECT_EQ(timers[0].id, 50000);
  EXPECT_EQ(timers[0].delai, 50);
  EXPECT_EQ(timers[1].id, 45000);
  EXPECT_EQ(timers[1].delai, 250);
}

}  // namespace

namespace {

TEST_F(RunEssai, BackupPeriodArmsTheAutoSaveAndTheCycleWritesOnRequest) {
  entete(projet().bloc).periode_sauvegarde(2);
  int ecritures = 0;
  liaisons_run().sauve_retenues = [&] { ++ecritures; };
  demarre_run();
  ASSERT_FALSE(timers.empty());
  EXPECT_EQ(timers[0].id, 70000);
  // A backup period of 2 gives a 120000 ms timer, that is 2 × 60000. The fixture never fires it,
  // so the test sets the request flag itself.
  EXPECT_EQ(timers[0].delai, 120000);
  cycles(2);
  EXPECT_EQ(ecritures, 0);
  run().cycle.sauvegarde_demandee = true;  // timer 70000
  cycles(2);
  EXPECT_EQ(ecritures, 1);
}

TEST_F(RunEssai, CommandsPostedBeforeTheStartAreDropped) {
  const operande v = op(ENTIER, 25);
  projet().etat = etat_run::edition;
  // Posting is accepted in edit state, but starting the run empties the queue, so 77 is never
  // written.
  ASSERT_EQ(commande_poste(CMD_ECRIT, &v, 77), 1);
  demarre_run();
  cycles(1);
  EXPECT_NE(fiche_projet(ENTIER, 25).courante(), 77);
}

}  // namespace

namespace {

TEST_F(RunEssai, APulseOnAnIntegerNeverAsksForAValue) {
  int demandes = 0;
  liaisons_run().demande_valeur = [&](const operande&, int32_t&) {
    ++demandes;
    return true;
  };
  fiche_projet(ENTIER, 25).symbole("N");
  demarre_run();
  ASSERT_TRUE(impulsion_ajoute(op(ENTIER, 25), 5));
  cycles(3);
  EXPECT_EQ(demandes, 0);
  // The value dialog would be a click's path for an integer. The pulse writes its value directly,
  // without forcing.
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 0) << "written unforced with the pulse's value";
  liaisons_run().demande_valeur = nullptr;
}

}  // namespace

namespace {

TEST_F(RunEssai, ATimeBaseThatGoesBackwardsStartsAgainAndKeepsTheLastCycleTime) {
  demarre_run();
  cycles(3);  // steady 10 ms cycles
  const int32_t avant = run().cycle.temps_simule;
  // Setting the clock back 1000 ms would make the measured time negative. The cycle measures 1 ms
  // raw but keeps 10 ms as its cycle time, and adds those 10 ms to the simulated time.
  horloge.t -= 1000;
  cycle_execute();
  EXPECT_EQ(run().cycle.dt_brut, 1);
  EXPECT_EQ(run().cycle.dt_cycle, 10) << "the last cycle's time";
  EXPECT_EQ(run().cycle.temps_simule - avant, 10);
  cycle_rythme();
  cycles(2);
  EXPECT_EQ(run().cycle.dt_brut, 10) << "steady again";
}

}  // namespace
