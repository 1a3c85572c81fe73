/*
 * Checks the physical-property built-ins at codes 130 to 143 and 160 to 166 through the dispatcher
 * the interpreter uses. Each call rebuilds the table, clears the error code and presets the
 * accumulator to 12345. Results are compared as exact single-precision bit patterns: against
 * figures done by hand, against each formula written out in double and rounded to float, and, for
 * refused calls, against the type error and a zeroed accumulator. A last test reads the
 * floating-point flags that out-of-range results leave.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/variables/erreur_execution.h"

namespace {

// Rounds to float before taking the bits, so a double written in a table compares exactly with the
// accumulator's pattern.
int32_t R(double f) { return bits_reel(static_cast<float>(f)); }

struct resultat {
  int32_t accu, erreur;
};

resultat appelle(int code, int32_t type, int32_t a, int32_t b) {
  table_fonctions_init();
  erreur_execution = 0;
  // A marker value: any row that later expects 0 proves the built-in wrote the accumulator itself.
  accu_calcul = 12345;
  EXPECT_TRUE(appelle_fonction(code, a, b, &type)) << "code " << code;
  resultat r{accu_calcul, erreur_execution};
  // Cleared again so an error raised here never carries into the next call.
  erreur_execution = 0;
  return r;
}

float reel_de(const resultat& r) { return reel(r.accu); }

constexpr int32_t E = TYPE_ENTIER, F = TYPE_REEL;

}  // namespace

// The figures a user would check by hand.
TEST(FonctionsPhysiques, ExampleFigures) {
  struct cas {
    const char* nom;
    int code;
    int32_t type, a, b;
    int32_t accu;
  } const table[] = {
      {"PSVapeurTah formula 1 at 0 C", 131, F, R(0.0), R(1.0), R(611.0)},
      {"Fahrenheit of 100 C", 142, F, R(100.0), R(0.0), R(212.0)},
      {"Fahrenheit integers with offset", 142, E, 100, 5, 217},
      {"Celsius of 212 F", 143, F, R(212.0), R(0.0), R(100.0)},
      {"Celsius integers", 143, E, 50, 0, 10},
      {"Celsius integers truncate toward zero", 143, E, 0, 0, -17},
      {"DeltaP negative flow", 140, F, R(2.0), R(-3.0), R(-18.0)},
      {"DeltaP positive flow", 140, F, R(2.0), R(3.0), R(18.0)},
      {"Flow negative difference", 141, F, R(2.0), R(-9.0), R(-6.0)},
      {"Flow positive difference", 141, F, R(2.0), R(9.0), R(6.0)},
      {"HsTahRs dry air", 136, F, R(20.0), R(0.0), R(20.12)},
      {"FrigoHlatT", 166, F, R(134.0), R(10.0), R(194.41 - 8.5)},
      {"FrigoHtGazT", 164, F, R(134.9), R(0.0), R(395.64)},
      {"FrigoHtLiqT", 165, F, R(134.0), R(10.0), R(13.9 + 201.23)},
  };
  for (const cas& c : table) {
    const resultat r = appelle(c.code, c.type, c.a, c.b);
    EXPECT_EQ(r.accu, c.accu) << c.nom << ": " << reel_de(r);
    EXPECT_EQ(r.erreur, 0) << c.nom;
  }
  // Formula 1 at 20 degrees is held to a tolerance of 1 around 2339 rather than to exact bits.
  EXPECT_NEAR(reel_de(appelle(131, F, R(20.0), R(1.0))), 2339.0, 1.0);
}

// Each fit against its formula written out independently, at chosen points.
TEST(FonctionsPhysiques, FitsFollowTheirFormulas) {
  // T is t plus 273.15; sat is the fit that formula 2 of PSVapeurTah and PVapeurTahHr both
  // multiply.
  const double t = 25.0, T = t + 273.15;
  const double sat = std::exp(46.784 - 6435.0 / T - 3.868 * std::log(T));
  struct cas {
    const char* nom;
    int code;
    double a, b, attendu;
  } const table[] = {
      {"PVapeurPatmRs", 130, 101325.0, 0.01, 101325.0 * 0.01 / (0.02 + 0.622)},
      {"PSVapeurTah formula 0", 131, t, 0.0, std::pow(10.0, 7.625 * t / (241.6 + t) + 2.7877)},
      {"PSVapeurTah formula 2", 131, t, 2.0, 133.3 * sat},
      {"PSVapeurTah formula truncated", 131, t, 1.9, 611.0 * std::pow(10.0, 7.5 * t / (237.3 + t))},
      {"PVapeurTahHr", 132, t, 50.0, sat * 50.0 * 1.333},
      {"RoAirPasTah", 133, 100000.0, t, 100000.0 / (T * 287.0)},
      {"RoVapeurPvTah", 134, 2000.0, t, 2000.0 / (T * 462.0)},
      {"RsPvPas", 135, 2000.0, 101325.0, 0.622 * 2000.0 / (101325.0 - 2000.0)},
      {"HsTahRs", 136, t, 0.01, 1.006 * t + (1.83 * t + 2501.0) * 0.01},
      {"HkDtRs", 137, -5.0, 0.01, (1.83 * 0.01 + 1.006) * -5.0},
      {"TahHsRs", 138, 50.0, 0.01, (50.0 - 25.01) / (0.0183 + 1.006)},
      {"TrPv", 139, 2000.0, 0.0,
       31.685 * std::log10(2000.0 * 0.001630417060684123) / (1.0 - 0.1311 * std::log10(2000.0 * 0.001630417060684123))},
      {"Fahrenheit real offset", 142, -40.0, 1.5, -38.5},
      {"Celsius real offset", 143, -40.0, 0.5, -39.5},
      {"FrigoRoGazT negative t", 160, 134.0, -10.0, (0.98 - 5.863 + 13.241) * 0.001},
      {"FrigoRoLiqT", 161, 134.0, 20.0, (-0.0112 * 400.0 - 66.656 + 1297.1) * 0.001},
      {"FrigoPsatT negative t", 162, 134.0, -20.0,
       (0.9876 * -8000.0 + 150.6 * 400.0 - 210600.0 + 292243.0) * 0.00001},
      {"FrigoTsatP", 163, 134.0, 4.0,
       (0.6329 * 1024.0 - 31.37 * 256.0 + 592.8 * 64.0 - 5475.2 * 16.0 + 29677.0 * 4.0 - 52048.0) * 0.001},
  };
  for (const cas& c : table) {
    const resultat r = appelle(c.code, F, R(c.a), R(c.b));
    // Exact bit equality means the double formula rounded once to float must match the built-in's
    // result to the last bit.
    EXPECT_EQ(r.accu, R(c.attendu)) << c.nom << ": " << reel_de(r) << " for " << c.attendu;
    EXPECT_EQ(r.erreur, 0) << c.nom;
  }
}

// Refusals: TYPEVAR, and the accumulator as the caller cleared it (the
// refrigerant fits clear it to 0.0 themselves).
TEST(FonctionsPhysiques, RefusedCalls) {
  struct cas {
    const char* nom;
    int code;
    int32_t type, a, b;
  } const table[] = {
      {"FrigoHlatT refrigerant 135", 166, F, R(135.0), R(0.0)},
      {"FrigoRoGazT refrigerant 133.9", 160, F, R(133.9), R(0.0)},
      {"FrigoPsatT integer type", 162, E, 134, 0},
      {"TrPv zero pressure", 139, F, R(0.0), R(0.0)},
      {"TrPv negative pressure", 139, F, R(-1.0), R(0.0)},
      {"HsTahRs integer type", 136, E, 20, 0},
      {"PSVapeurTah integer type", 131, E, 0, 1},
      {"Flow integer type", 141, E, 2, 9},
  };
  for (const cas& c : table) {
    const resultat r = appelle(c.code, c.type, c.a, c.b);
    EXPECT_EQ(r.erreur, ERREUR_TYPE_VARIABLE) << c.nom;
    // Every refusal, the pressure ones included, reports the type error and replaces the 12345
    // preset with 0.
    EXPECT_EQ(r.accu, 0) << c.nom;
  }
}

// Out-of-range results are left to the floating-point flags, which the
// interpreter reports after the instruction.
TEST(FonctionsPhysiques, OutOfRangeRaisesTheFlags) {
  // Cleared first so only the flags from this call are tested.
  std::feclearexcept(FE_ALL_EXCEPT);
  // RsPvPas with equal pressures divides 0.622 times 1000 by 1000 - 1000 = 0. No error code is
  // set, only the divide-by-zero flag.
  const resultat r = appelle(135, F, R(1000.0), R(1000.0));
  EXPECT_EQ(r.erreur, 0);
  EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
  std::feclearexcept(FE_ALL_EXCEPT);
  // At -300 degrees, T = -300 + 273.15 is negative, so the logarithm inside sat raises the
  // invalid-operation flag.
  appelle(132, F, R(-300.0), R(50.0));
  EXPECT_TRUE(std::fetestexcept(FE_INVALID));
  std::feclearexcept(FE_ALL_EXCEPT);
}
