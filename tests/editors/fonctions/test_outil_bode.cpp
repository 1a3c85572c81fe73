/*
 * Exercises the Bode frequency-response tool end to end: the fixture builds a chain of a
 * Wave_Pulse generator, an optional system block and a Bode block, resolves the links, reads the
 * parameters off the two blocks, plans the axes and runs a balayage_bode sweep whose sur_mesure
 * callback collects each measure. Some tests call planifie_bode directly to check the axes, the
 * frequency list and the refusals. Others compare swept gains and phases with the analytic
 * responses of first- and second-order lags, or check the filter, a sweep stopped midway and the
 * day file that records the watched variables. Every sweep runs between liens_resout and
 * liens_restaure, so each test leaves the table's links as it found them.
 */
#include "runtime/run/liaisons_run.h"
#include "editors/fonctions/outil_bode.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "runtime/horodatage/lecteur_hvs.h"
#include "runtime/run/liste_surveillee.h"
#include "runtime/run/run_en_cours.h"
#include "tests/editors/fonctions/table_essai.h"
#include "tests/nom_temporaire.h"

namespace {

// Wave_Pulse in cell 4, the system under test in cell 8 (or none), Bode in cell 12.
class OutilBode : public TableEssai {
 protected:
  // Defaults for the six constants of each block, in the operand order chaine writes them:
  // generator samples, periods, omega min, points per decade, omega max, amplitude; Bode filter,
  // tolerance, phase and gain limits.
  struct reglage {
    float echantillons = 360, periodes = 10, omega_min = 0.15f, points = 10, omega_max = 8, amplitude = 1;
    float filtre = 100, tolerance = 0.01f, phase_max = 10, phase_min = -100, gain_max = 20.5f, gain_min = -40.2f;
  };

  // The chain: excitation into Bode input 0, the system (type 0: none) between
  // the Wave_Pulse block and Bode input 1.
  void chaine(const reglage& r, int16_t systeme = 0) {
    // The generator is added first, so it is always B(0). With a system, the system is B(1) and
    // Bode is B(2); without one, Bode is B(1). systeme() and bode() rely on this order.
    bloc_fonction& g = ajoute(B_PULSATIONS, 4);
    const float gv[] = {r.echantillons, r.periodes, r.omega_min, r.points, r.omega_max, r.amplitude};
    for (int i = 0; i < 6; ++i) constante(g, i, gv[i]);
    bloc_fonction* s = systeme ? &ajoute(systeme, 8) : nullptr;
    bloc_fonction& b = ajoute(B_BODE, 12);
    const float bv[] = {r.filtre, r.tolerance, r.phase_max, r.phase_min, r.gain_max, r.gain_min};
    for (int i = 0; i < 6; ++i) constante(b, i, bv[i]);
    // Output 3 of the generator feeds Bode input 0 directly, and output 4 goes through the system,
    // when there is one, to Bode input 1.
    lie(B(0), 3, b, 0);
    if (s) {
      lie(B(0), 4, *s, 0);
      lie(*s, 3, b, 1);
    } else {
      lie(B(0), 4, b, 1);
    }
  }
  bloc_fonction& systeme() { return B(1); }
  int bode() const { return nombre() - 1; }

  // The whole sweep, links resolved as the page does it; the measures in order.
  std::vector<mesure_bode> balaye(bool sans_saturation = false) {
    const int n = nombre();
    liens_resout(table(), n);
    std::vector<mesure_bode> mesures;
    // generateur_bode finds the generator that feeds the Bode block, or returns -1 when the
    // connections are wrong; every chain built here puts it at index 0.
    const int g = generateur_bode(table(), n, bode());
    EXPECT_EQ(g, 0);
    const parametres_bode p = lit_parametres_bode(B(g), B(bode()));
    const plan_bode plan = planifie_bode(p);
    EXPECT_EQ(plan.refus, refus_bode::aucun);
    // Guarded, so that a failed expectation never builds a sweep from index -1 or from a refused
    // plan.
    if (g >= 0 && plan.refus == refus_bode::aucun) {
      balayage_bode b(table(), n, g, bode(), p, plan.axes, sans_saturation);
      // The hook runs before the measures are collected, so it can start work, such as recording,
      // that must cover the whole sweep.
      if (prepare) prepare(b);
      b.sur_mesure = [&](const mesure_bode& m) { mesures.push_back(m); };
      b.termine();
    }
    // Undoes liens_resout even when no sweep ran, so the next test starts from the links chaine
    // stored.
    liens_restaure(table(), n);
    return mesures;
  }
  std::function<void(balayage_bode&)> prepare;
};

double degres(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace

// With omega from 0.15 to 8, the axis spans the whole decades 0.1 to 10 at 280 pixels each, so
// x(w) = 40 + 280 * log10(w / 0.1): x(1) = 320 and x(10) = 600.
TEST_F(OutilBode, AxesGridsAndFrequenciesOfTheDiagram) {
  parametres_bode p;
  p.echantillons = 360;
  p.periodes = 3;
  p.omega_min = 0.15;
  p.omega_max = 8;
  p.points_decade = 10;
  p.phase_max = 10;
  p.phase_min = -100;
  p.gain_max = 20.5;
  p.gain_min = -40.2;
  const plan_bode plan = planifie_bode(p);
  ASSERT_EQ(plan.refus, refus_bode::aucun);
  const axes_bode& a = plan.axes;
  // Two decades from 0.1 to 10, 280 pixels each.
  EXPECT_DOUBLE_EQ(a.omega_a, 0.1);
  EXPECT_DOUBLE_EQ(a.omega_b, 10);
  EXPECT_DOUBLE_EQ(a.sx, 280);
  EXPECT_EQ(a.x(0.1), 40);
  EXPECT_EQ(a.x(1), 320);
  EXPECT_EQ(a.x(10), 600);
  EXPECT_EQ(a.nd, 9);
  EXPECT_DOUBLE_EQ(a.pas, 0.1);
  // 0.1 .. 0.9, then 1.9 .. 8.9: 18.9 lies beyond 10.
  std::vector<double> attendues;
  for (int k = 1; k <= 9; ++k) attendues.push_back(0.1 * k);
  // Ten points per decade give a step of 0.1 in the first decade and a step of 1 in the second,
  // which starts one step above 0.9.
  for (int k = 1; k <= 8; ++k) attendues.push_back(0.9 + k);
  ASSERT_EQ(a.frequences.size(), attendues.size());
  for (size_t i = 0; i < attendues.size(); ++i) EXPECT_NEAR(a.frequences[i].omega, attendues[i], 1e-9) << i;
  EXPECT_EQ(a.frequences[8].niveau, 1.0);
  EXPECT_EQ(a.frequences[9].niveau, 0.5) << "the amplitude is halved at the next decade";
  // Vertical lines: 1..9 in each decade and the last decade's first line.
  ASSERT_EQ(a.verticales.size(), 19u);
  EXPECT_TRUE(a.verticales[0].decade);
  EXPECT_FALSE(a.verticales[1].decade);
  // For 2, the line is at 40 + log10(2) * 280 = 40 + 84.3, so x = 124.
  EXPECT_EQ(a.verticales[1].x, 40 + static_cast<int>(std::log10(2.0) * 280));
  EXPECT_TRUE(a.verticales[9].decade);
  EXPECT_EQ(a.verticales[18].x, 600);
  // Phase 30 .. -120 in steps of 10; gain from 21 in steps of 6, its range 90 afterwards.
  EXPECT_EQ(a.phase_max, 30);
  EXPECT_EQ(a.phase_min, -120);
  EXPECT_EQ(a.pas_phase, 10);
  EXPECT_EQ(a.gain_max, 21);
  EXPECT_EQ(a.pas_gain, 6);
  ASSERT_EQ(a.niveaux.size(), 16u);
  EXPECT_EQ(a.niveaux.front().phase, 30);
  EXPECT_EQ(a.niveaux.back().phase, -120);
  EXPECT_EQ(a.niveaux.back().gain, -69);
  EXPECT_EQ(a.niveaux.back().y, 324) << "the last line on the plot's bottom";
  EXPECT_EQ(a.niveaux[1].y, 21);
  EXPECT_EQ(a.plage_phase, 150);
  EXPECT_EQ(a.plage_gain, 90);
}

TEST_F(OutilBode, ParametersThatCannotMakeADiagramAreRefused) {
  struct cas {
    double omega_min, omega_max, points, echantillons, gain_max, gain_min;
    refus_bode refus;
  };
  // Each row changes one parameter from a valid set and expects the refusal it triggers. The last
  // row shows that 90 samples are enough.
  const cas cas_[] = {
      {0, 8, 10, 360, 20, -40, refus_bode::omega_min},      // would never leave its first frequency
      {-1, 8, 10, 360, 20, -40, refus_bode::omega_min},
      {NAN, 8, 10, 360, 20, -40, refus_bode::omega_min},
      {2, 1, 10, 360, 20, -40, refus_bode::omega_max},
      {0.1, 8, 0.5, 360, 20, -40, refus_bode::points_decade},
      {0.1, 8, 10, 60, 20, -40, refus_bode::echantillons},
      {0.1, 8, 10, 1e12, 20, -40, refus_bode::echantillons},
      {0.1, 8, 10, 360, 20, 20, refus_bode::echelle},
      {0.1, 8, 10, 360, 1e30, -40, refus_bode::echelle},
      {0.1, 8, 10, 90, 20, -40, refus_bode::aucun},
  };
  for (const cas& c : cas_) {
    parametres_bode p;
    p.omega_min = c.omega_min;
    p.omega_max = c.omega_max;
    p.points_decade = c.points;
    p.echantillons = c.echantillons;
    p.gain_max = c.gain_max;
    p.gain_min = c.gain_min;
    p.phase_max = 10;
    p.phase_min = -100;
    EXPECT_EQ(planifie_bode(p).refus, c.refus) << c.omega_min << " " << c.omega_max << " " << c.points << " "
                                                << c.echantillons << " " << c.gain_max;
  }
  // A step too small for the axis: the sweep is cut at the limit, not run for ever.
  parametres_bode p;
  p.omega_min = 1;
  p.omega_max = 10;
  // A million points per decade would give more frequencies than the axis may hold, so the list
  // stops at frequences_bode_max and is marked as limited.
  p.points_decade = 1e7;
  p.echantillons = 90;
  p.gain_max = 1;
  p.phase_max = 1;
  const plan_bode plan = planifie_bode(p);
  EXPECT_EQ(plan.axes.frequences.size(), static_cast<size_t>(frequences_bode_max));
  EXPECT_TRUE(plan.axes.frequences_limitees);
  // Omega max in the decade of Omega min: one decade.
  p.omega_max = 1;
  p.points_decade = 10;
  EXPECT_DOUBLE_EQ(planifie_bode(p).axes.sx, 560);
}

TEST_F(OutilBode, TheConnectionsNeedAWavePulseOnInput0AndInput1Linked) {
  reglage r;
  chaine(r);
  liens_resout(table(), nombre());
  // Without a system, the Bode block is block 1, and its generator is found at index 0.
  EXPECT_EQ(generateur_bode(table(), nombre(), 1), 0);
  // Input 1 free.
  B(1).lien(1, -1);
  EXPECT_EQ(generateur_bode(table(), nombre(), 1), -1);
  // Input 0 from a Summator.
  B(1).lien(1, 0);
  B(0).type(B_SOMMATEUR);
  EXPECT_EQ(generateur_bode(table(), nombre(), 1), -1);
  signale_refus_bode(refus_bode::connexions);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().titre, "Connections Error");
  EXPECT_EQ(journal.back().couleur, 12);
}

TEST_F(OutilBode, AWavePulseStraightIntoBodeMeasuresUnitGainAndOneSampleOfPhase) {
  reglage r;
  r.omega_min = 1;
  r.omega_max = 1;
  r.periodes = 3;
  chaine(r);
  // At 1 rad/s, T = 2 * pi = 6.28 s. With 360 samples per period, one sample of delay is 360 / 360
  // = 1 degree, which is the -1.00 read below.
  const std::vector<mesure_bode> m = balaye();
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m[0].etat, mesure_bode::MESUREE);
  EXPECT_EQ(m[0].titre, "OK -->");
  EXPECT_EQ(m[0].texte, "W(Rd/s)=1.00000  T(s)=6.28  A=1  G(dB)=-0.00  P(°)=-1.00(451) Nb=2 NbZ=1 NbMax=2");
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0].titre, "Bode function");
  EXPECT_EQ(journal[0].texte, "Start");
  EXPECT_EQ(journal[1].titre, "OK -->");
  EXPECT_EQ(journal[1].couleur, 14);
  EXPECT_EQ(journal.back().texte, "End");
  // Once the sweep ends, the block mode and the frequency-analysis flag are cleared.
  EXPECT_EQ(run().mode_blocs, 0u);
  EXPECT_FALSE(run().analyse_frequence.load());
  // The outputs and the excitation return to 0; the phase range stays in the Bode block.
  EXPECT_EQ(B(1).port(3, 4), 0.0f);
  EXPECT_EQ(B(0).port(0, 0), 0.0f);
  // 150 is the planned phase range, 30 - (-120), from the limits 10 and -100.
  EXPECT_EQ(B(1).port(0, 4), 150.0f);
}

TEST_F(OutilBode, AFirstOrderLagFollowsItsAnalyticResponse) {
  reglage r;
  r.tolerance = 0.0005f;  // the lag's own transient has died out
  r.periodes = 20;
  chaine(r, B_ORDRE_1);
  constante(systeme(), 1, 1);      // gain
  constante(systeme(), 2, 1e4f);   // saturation
  constante(systeme(), 3, 1);      // Ta
  // The default sweep from 0.15 to 8 at 10 points per decade gives the 17 frequencies of the axes
  // test.
  const std::vector<mesure_bode> m = balaye();
  ASSERT_EQ(m.size(), 17u);
  for (const mesure_bode& x : m) {
    ASSERT_EQ(x.etat, mesure_bode::MESUREE) << x.texte;
    const double w = x.omega;
    // A gain of 1 and Ta = 1 give |H| = 1 / sqrt(1 + w^2) and a phase of -atan(w). The measured
    // phase may lag by up to 2.5 degrees more than that, because of the sampling delay.
    EXPECT_NEAR(x.gain, 20 * std::log10(1 / std::sqrt(1 + w * w)), 0.05) << x.texte;
    const double phase = -degres(std::atan(w));
    EXPECT_LE(x.phase, phase) << x.texte;
    EXPECT_GE(x.phase, phase - 2.5) << x.texte;
  }
  // Consecutive points are joined; the first one starts the curves.
  EXPECT_FALSE(m[0].trace_gain);
  EXPECT_TRUE(m[1].trace_gain);
  EXPECT_EQ(m[1].x0, m[0].x);
  EXPECT_EQ(m[1].y0_gain, m[0].y_gain);
}

TEST_F(OutilBode, ASecondOrderShowsItsResonance) {
  reglage r;
  r.omega_max = 1.9f;
  r.points = 20;
  chaine(r, B_ORDRE_2);
  constante(systeme(), 1, 1);
  constante(systeme(), 2, 1e4f);
  constante(systeme(), 3, 1);    // Ta
  constante(systeme(), 4, 0.5f); // damping
  const std::vector<mesure_bode> m = balaye();
  ASSERT_FALSE(m.empty());
  const mesure_bode* pic = &m[0];
  for (const mesure_bode& x : m) {
    ASSERT_EQ(x.etat, mesure_bode::MESUREE) << x.texte;
    const double w = x.omega;
    // With Ta = 1 and damping 0.5, |H|^2 = 1 / ((1 - w^2)^2 + (2 * 0.5 * w)^2), which is the
    // expression here in decibels.
    const double analytique = -10 * std::log10(std::pow(1 - w * w, 2) + std::pow(w, 2));
    if (w <= 1.9) {
      EXPECT_NEAR(x.gain, analytique, 0.1) << x.texte;
    }
    if (x.gain > pic->gain) pic = &x;
  }
  // The resonance lies at w = sqrt(1 - 2 * 0.5^2), about 0.707, and its peak is 1 / (2 * 0.5 *
  // sqrt(1 - 0.25)) = 1 / sqrt(0.75), about 1.25 dB.
  EXPECT_NEAR(pic->omega, 0.7, 0.051) << pic->texte;
  EXPECT_NEAR(pic->gain, 20 * std::log10(1 / std::sqrt(0.75)), 0.1);
}

TEST_F(OutilBode, WithoutPeriodsToSettleEveryFrequencyFails) {
  reglage r;
  r.periodes = 0;
  chaine(r, B_ORDRE_1);
  constante(systeme(), 1, 1);
  constante(systeme(), 3, 1);
  // With no settling periods, all 17 frequencies end as faults and draw nothing. The first, 0.1
  // rad/s, has T = 2 * pi / 0.1 = 62.83 s.
  const std::vector<mesure_bode> m = balaye();
  ASSERT_EQ(m.size(), 17u);
  for (const mesure_bode& x : m) {
    EXPECT_EQ(x.etat, mesure_bode::DEFAUT);
    EXPECT_EQ(x.titre, "DEF --->");
    EXPECT_FALSE(x.trace_gain);
  }
  EXPECT_EQ(m[0].texte.rfind("W(Rd/s)=0.10000  T(s)=62.83  A=1  NbEch=", 0), 0u) << m[0].texte;
}

TEST_F(OutilBode, TheFilterCorrectsWhatItShifts) {
  // A filter constant of 100 against 360 samples leaves the filter off, with c = 0 and p = 1.
  const filtre_bode brut = constantes_filtre(100, 360);
  EXPECT_FALSE(brut.actif);
  EXPECT_EQ(brut.c, 0);
  EXPECT_EQ(brut.p, 1);
  // A filtered measure of a pure transfer still reads about 0 dB and 0 degrees.
  reglage r;
  r.filtre = 10;
  r.omega_min = 1;
  r.omega_max = 1;
  r.periodes = 20;
  chaine(r);
  const std::vector<mesure_bode> m = balaye();
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m[0].etat, mesure_bode::MESUREE) << m[0].texte;
  EXPECT_NEAR(m[0].gain, 0, 0.1) << m[0].texte;
  EXPECT_NEAR(m[0].phase, 0, 3) << m[0].texte;
}

TEST_F(OutilBode, AStoppedSweepEndsAtOnceAndGivesTheEvaluatorBack) {
  reglage r;
  chaine(r, B_ORDRE_1);
  const int n = nombre();
  liens_resout(table(), n);
  const parametres_bode p = lit_parametres_bode(B(0), B(2));
  const plan_bode plan = planifie_bode(p);
  {
    balayage_bode b(table(), n, 0, 2, p, plan.axes, true);
    EXPECT_TRUE(run().analyse_frequence.load());
    // avance returns true while the sweep still has work to do. After arrete it returns false at
    // once, and fini reports the end.
    EXPECT_TRUE(b.avance(1000));
    EXPECT_EQ(run().mode_blocs, static_cast<uint32_t>(MODE_ANALYSE | MODE_SANS_SATURATION));
    b.arrete();
    EXPECT_FALSE(b.avance(1000));
    EXPECT_TRUE(b.fini());
  }
  EXPECT_EQ(run().mode_blocs, 0u);
  EXPECT_FALSE(run().analyse_frequence.load());
  EXPECT_EQ(journal.back().texte, "Stopped");
  liens_restaure(table(), n);
}

TEST_F(OutilBode, TheSweepRecordsIntoItsOwnDayFile) {
  const std::string dossier = (chemin_temporaire("dor_tests_bode_hvs")).string();
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  projet().dossier = dossier;
  projet().fichier = "Usine.sim";
  // The clock is fixed, so the day files get a known name. The real-runs file for that day is
  // created first, to show that the sweep writes its own BODE file and leaves this one alone.
  liaisons_run().horloge_locale = [] { return date_heure{2026, 3, 6, 14, 10, 20, 30, 456}; };
  // The day's recording of real runs is there and stays as it is.
  const std::string jour = dossier + "/Usine_2026-03-14.HVS";
  { std::ofstream(jour) << "real runs"; }
  // Recording is turned on, with one watched integer variable, index 2, named NIVEAU, which
  // becomes the file's single channel.
  entete(projet().bloc).horodatage(1);
  surveillance(projet().bloc).nombre(1);
  surveillance(projet().bloc).type(0, ENTIER);
  surveillance(projet().bloc).index(0, 2);
  fiche_projet(ENTIER, 2).symbole("NIVEAU");

  reglage r;
  r.echantillons = 90;  // one record per sample below 720 samples
  r.omega_min = 1;
  r.omega_max = 2;
  r.points = 10;
  r.periodes = 3;
  chaine(r);
  // enregistre_surveillance is called on the sweep before it runs, so the initial record comes
  // before the first sample.
  prepare = [](balayage_bode& b) { enregistre_surveillance(b); };
  const std::vector<mesure_bode> m = balaye();
  // The clock override is cleared, so later tests read the real clock.
  liaisons_run().horloge_locale = nullptr;

  std::ifstream reel(jour);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reel), {}), "real runs");
  contenu_hvs c;
  ASSERT_EQ(lit_fichier_hvs(dossier + "/Usine_BODE_2026-03-14.HVS", c), acces_hvs::lu);
  EXPECT_FALSE(c.endommage());
  ASSERT_EQ(c.voies.size(), 1u);
  EXPECT_EQ(c.voies[0].symbole(), "NIVEAU");
  // The initial record, then one per sample: 90 per period, 2 periods at each of the 9 frequencies.
  ASSERT_EQ(m.size(), 9u);
  EXPECT_EQ(c.enregistrements.size(), 1u + 9 * 2 * 90);
  EXPECT_EQ(c.nombre_entete, static_cast<int32_t>(c.enregistrements.size()));
  // Time grows by the whole milliseconds of each sample, and by the period's
  // milliseconds when a frequency is done.
  const double dt = 2 * std::numbers::pi / 90;  // at 1 rad/s
  EXPECT_EQ(c.enregistrements[1].temps(), 0u);
  EXPECT_EQ(c.enregistrements[2].temps(), static_cast<uint32_t>(dt * 1000));
  // dt = 2 * pi / 90, about 0.0698 s, counts as 69 ms per sample. Record 181 follows 180 samples
  // plus the whole period of 6283 ms, so 180 * 69 + 6283 = 18703 ms.
  const uint32_t fin_premiere = 180 * static_cast<uint32_t>(dt * 1000) + static_cast<uint32_t>(dt * 90 * 1000);
  EXPECT_EQ(c.enregistrements[181].temps(), fin_premiere);
  std::filesystem::remove_all(dossier);
}
