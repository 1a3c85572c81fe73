/*
 * Tests the built-ins stored in table_fonctions for arithmetic, trigonometry, bit operations,
 * comparisons and conversions. Each is called with two 32-bit operands and an in-out type code and
 * leaves its result in accu_calcul. Every row checks the accumulator, the type after the call and
 * erreur_execution. The fixture rebuilds the table, installs a test journal so library math faults
 * can be read as lines, and clears the floating-point flags. Later tests follow those flags into
 * error codes through test_erreur_fpu, and cover tronque, fonction_hypot and noms_erreurs.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstring>

#include "runtime/fonctions/aleatoire.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/maths_verifiees.h"
#include "shell/journal/erreur_math.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/variables/erreur_execution.h"
#include <memory>

#include "tests/runtime/journal_essai.h"

namespace {

int32_t R(float f) { return bits_reel(f); }

struct resultat {
  int32_t accu, type, erreur;
};

// Unlike the physical tests, the accumulator is not preset, so each result follows whatever the
// previous call left. The type is returned as the built-in left it, since comparisons switch it to
// boolean.
resultat appelle(int code, int32_t type, int32_t a, int32_t b) {
  erreur_execution = 0;
  EXPECT_TRUE(appelle_fonction(code, a, b, &type)) << "code " << code;
  resultat r{accu_calcul, type, erreur_execution};
  erreur_execution = 0;
  return r;
}

class TableFonctions : public ::testing::Test {
 protected:
  void SetUp() override {
    table_fonctions_init();
    // A fresh journal per test, so the fault test reads only the lines its own calls wrote.
    journal = std::make_unique<journal_essai>();
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  void TearDown() override { journal.reset(); }
  std::unique_ptr<journal_essai> journal;
};

// One call's inputs, then the accumulator, type and error code expected after it.
struct cas {
  const char* nom;
  int code;
  int32_t type, a, b;
  int32_t accu, type_final, erreur;
};

constexpr int32_t E = TYPE_ENTIER, F = TYPE_REEL, B = TYPE_BOOLEEN;

}  // namespace

// Integer arithmetic wraps in 32 bits: INT_MAX + 1 gives INT_MIN and 65536 times 65536 gives 0.
// Division by zero, even by -0.0, yields 1000000 with the division error, while Mod by zero yields
// 0 and no error. DeltaZero gives b when a is at or below -b, -b when a is at or above b, and 0
// between them.
TEST_F(TableFonctions, ExactResultsAndErrorCodes) {
  // Comparisons and the ? range tests switch the type to boolean, while band keeps it, even
  // writing integer 1 under a real type. Btg, Gtb, Bcd and Bin refuse reals with the type error.
  // Real Rol stores the rotated word as unsigned, so -1.0 becomes 4294967295.0.
  const cas table[] = {
      {"integer division truncates", 53, E, -7, 2, -3, E, 0},
      {"integer division by zero", 53, E, 7, 0, 1000000, E, ERREUR_DIVISION_ZERO},
      {"real division by zero", 53, F, R(7.0f), R(0.0f), R(1000000.0f), F, ERREUR_DIVISION_ZERO},
      {"real division by minus zero", 53, F, R(7.0f), R(-0.0f), R(1000000.0f), F, ERREUR_DIVISION_ZERO},
      {"INT_MIN / -1 wraps", 53, E, INT32_MIN, -1, INT32_MIN, E, 0},
      {"sum wraps", 50, E, INT32_MAX, 1, INT32_MIN, E, 0},
      {"difference wraps", 51, E, INT32_MIN, 1, INT32_MAX, E, 0},
      {"product wraps", 52, E, 65536, 65536, 0, E, 0},
      {"real product", 52, F, R(1.5f), R(-2.0f), R(-3.0f), F, 0},
      {"Mod by zero gives 0 and no error", 57, E, 7, 0, 0, E, 0},
      {"Mod keeps the sign of a", 57, E, -7, 3, -1, E, 0},
      {"INT_MIN Mod -1", 57, E, INT32_MIN, -1, 0, E, 0},
      {"% is Mod", 98, E, 7, 4, 3, E, 0},
      {"real Mod", 57, F, R(7.5f), R(2.0f), R(1.5f), F, 0},
      {"real Mod by zero", 57, F, R(7.5f), R(0.0f), R(0.0f), F, 0},
      {"Abs times b", 54, E, -7, 2, 14, E, 0},
      {"Abs times zero", 54, E, -7, 0, 0, E, 0},
      {"real Abs", 54, F, R(-2.5f), R(2.0f), R(5.0f), F, 0},
      {"Max of equals", 55, E, 3, 3, 3, E, 0},
      {"Max", 55, E, -3, 2, 2, E, 0},
      {"real Max of equals gives b", 55, F, R(0.0f), R(-0.0f), R(-0.0f), F, 0},
      {"Min", 56, E, -3, 2, -3, E, 0},
      {"DeltaZero below", 59, E, -10, 4, 4, E, 0},
      {"DeltaZero above", 59, E, 10, 4, -4, E, 0},
      {"DeltaZero inside", 59, E, 2, 4, 0, E, 0},
      {"DeltaZero on -b", 59, E, -4, 4, 4, E, 0},
      {"DeltaZero on b", 59, E, 4, 4, -4, E, 0},
      {"real DeltaZero", 59, F, R(10.0f), R(4.0f), R(-4.0f), F, 0},
      {"Mean truncates toward zero", 99, E, -3, 0, -1, E, 0},
      {"Mean sum wraps", 99, E, INT32_MAX, 1, INT32_MIN / 2, E, 0},
      {"real Mean", 99, F, R(-3.0f), R(0.0f), R(-1.5f), F, 0},
      {"real Mean of large reals", 99, F, R(3e38f), R(3e38f), R(3e38f), F, 0},
      {"Hypo", 67, E, 3, 4, 5, E, 0},
      {"real Hypo", 67, F, R(3.0f), R(4.0f), R(5.0f), F, 0},
      {"And", 60, E, 12, 10, 8, E, 0},
      {"Or", 61, E, 12, 10, 14, E, 0},
      {"Xor", 62, E, 12, 10, 6, E, 0},
      {"real And truncates", 60, F, R(12.9f), R(10.2f), R(8.0f), F, 0},
      {"Shl count modulo 32", 63, E, 1, 33, 2, E, 0},
      {"Shl negative count", 63, E, 1, -1, INT32_MIN, E, 0},
      {"Shr is arithmetic", 64, E, -8, 1, -4, E, 0},
      {"Rol of the top bit", 65, E, INT32_MIN, 1, 1, E, 0},
      {"real Rol of the top bit", 65, F, R(-2147483648.0f), R(1.0f), R(1.0f), F, 0},
      {"real Rol stores unsigned", 65, F, R(-1.0f), R(4.0f), R(4294967295.0f), F, 0},
      {"Ror", 66, E, 1, 1, INT32_MIN, E, 0},
      {"real Cos", 70, F, R(60.0f), R(1.0f), R(0.5f), F, 0},
      {"integer Cos", 70, E, 60, 10, 5, E, 0},
      {"Sin truncates 49.999...", 76, E, 30, 100, 49, E, 0},
      {"real Sin", 76, F, R(30.0f), R(100.0f), R(50.0f), F, 0},
      {"Tan", 78, F, R(45.0f), R(1.0f), R(1.0f), F, 0},
      {"Atan", 79, F, R(1.0f), R(1.0f), R(45.0f), F, 0},
      {"Acos out of domain", 68, F, R(2.0f), R(1.0f), 0, F, ERREUR_DOMAINE},
      {"Asin out of domain", 69, E, -2, 1, 0, E, ERREUR_DOMAINE},
      {"Acos", 68, F, R(0.5f), R(1.0f), R(60.0f), F, 0},
      {"Asin", 69, E, 1, 2, 180, E, 0},
      {"AtgPi up", 96, F, R(1.0f), R(0.0f), R(90.0f), F, 0},
      {"AtgPi left", 96, F, R(0.0f), R(-1.0f), R(180.0f), F, 0},
      {"integer AtgPi", 96, E, -1, 0, -90, E, 0},
      {"Expn with k = 1", 71, E, 0, 0, 1, E, 0},
      {"real Expn", 71, F, R(2.0f), R(2.0f), R(2.0f * std::exp(1.0f)), F, 0},
      {"Exp10 truncates the exponent", 72, E, 25, 10, 1000, E, 0},
      {"real Log10 with k = 1", 74, F, R(1000.0f), R(0.5f), R(3.0f), F, 0},
      {"integer Log10", 74, E, 1000, 10, 20, E, 0},
      {"Logn", 73, F, R(1.0f), R(2.0f), R(2.0f * std::log(0.5f)), F, 0},
      {"Pow", 75, E, 2, 10, 1024, E, 0},
      {"real Pow", 75, F, R(4.0f), R(0.5f), R(2.0f), F, 0},
      {"Sqrt", 77, F, R(16.0f), R(2.0f), R(8.0f), F, 0},
      {"Sqrt of -1", 77, E, -1, 1, 0, E, ERREUR_DOMAINE},
      {">", 80, E, 3, 2, 1, B, 0},
      {"=", 81, E, 3, 2, 0, B, 0},
      {"<", 82, E, -3, 2, 1, B, 0},
      {">=", 83, E, 2, 2, 1, B, 0},
      {"<=", 84, E, 3, 2, 0, B, 0},
      {"<>", 85, E, 3, 2, 1, B, 0},
      {"real <", 82, F, R(-0.5f), R(0.25f), 1, B, 0},
      {"?5 upper bound", 88, E, 15, 10, 1, B, 0},
      {"?5 inside", 88, E, 12, 10, 1, B, 0},
      {"?5 lower bound", 88, E, 5, 10, 1, B, 0},
      {"?5 outside", 88, E, 16, 10, 0, B, 0},
      {"?1", 86, E, 8, 10, 0, B, 0},
      {"?2 real", 87, F, R(11.5f), R(10.0f), 1, B, 0},
      {"?10 at INT_MAX", 89, E, INT32_MAX, INT32_MAX, 1, B, 0},
      {"band keeps the type", 97, E, -3, 3, 1, E, 0},
      {"band outside", 97, E, INT32_MIN, INT32_MAX, 0, E, 0},
      {"real band writes an integer word", 97, F, R(-3.0f), R(3.0f), 1, F, 0},
      {"Btg", 100, E, 5, 3, 7, E, 0},
      {"Btg keeps 32 bits for b = 0", 100, E, INT32_MIN, 0, 0x40000000, E, 0},
      {"Btg keeps 32 bits for b = 32", 100, E, INT32_MIN, 32, 0x40000000, E, 0},
      {"Btg keeps the low b bits", 100, E, INT32_MIN, 30, 0, E, 0},
      {"Gtb", 101, E, 7, 3, 5, E, 0},
      {"Gtb of the top bit is logical", 101, E, INT32_MIN, 0, -1, E, 0},
      {"Btg refuses reals", 100, F, R(5.0f), R(3.0f), 0, F, ERREUR_TYPE_VARIABLE},
      {"Gtb refuses reals", 101, F, R(5.0f), R(3.0f), 0, F, ERREUR_TYPE_VARIABLE},
      {"Bcd", 102, E, 1234, 0, 0x1234, E, 0},
      {"Bcd complemented", 102, E, 1234, -1, ~0x1234, E, 0},
      {"Bcd of zero", 102, E, 0, 0, 0, E, 0},
      {"Bcd of a negative, complemented", 102, E, -5, -1, -1, E, 0},
      {"Bcd refuses reals", 102, F, R(12.0f), 0, 0, F, ERREUR_TYPE_VARIABLE},
      {"Bin", 103, E, 0x1234, 0, 1234, E, 0},
      {"Bin accepts a digit above 9", 103, E, 0x1F, 0, 25, E, 0},
      {"Bin complemented", 103, E, 0x12, -1, ~12, E, 0},
      {"Bin refuses reals", 103, F, R(12.0f), 0, 0, F, ERREUR_TYPE_VARIABLE},
      {"Float", 108, E, 7, 2, R(3.5f), E, 0},
      {"Float of one integer", 108, E, -9, 1, R(-9.0f), E, 0},
      {"Int", 109, F, R(7.9f), R(1.0f), 7, F, 0},
      {"Int toward zero", 109, F, R(-7.9f), R(1.0f), -7, F, 0},
      {"Int keeps the low 32 bits", 109, F, R(4294967296.0f + 4096.0f), R(1.0f), 4096, F, 0},
  };
  // Refused and out-of-domain rows expect 0 even though the row before left another value, such as
  // 45.0 before Acos out of domain, so those paths write 0 themselves.
  for (const cas& c : table) {
    const resultat r = appelle(c.code, c.type, c.a, c.b);
    EXPECT_EQ(r.accu, c.accu) << c.nom;
    EXPECT_EQ(r.type, c.type_final) << c.nom;
    EXPECT_EQ(r.erreur, c.erreur) << c.nom;
  }
}

// Whichever side holds the NaN, =, < and <= give 1 and >, >= and <> give 0.
TEST_F(TableFonctions, RealComparisonsWithNotANumber) {
  const int32_t nan = R(std::nanf(""));
  const int attendu[] = {0, 1, 1, 0, 1, 0};  // > = < >= <= <>
  for (int code = 80; code <= 85; ++code) {
    EXPECT_EQ(appelle(code, F, nan, R(1.0f)).accu, attendu[code - 80]) << code;
    EXPECT_EQ(appelle(code, F, R(1.0f), nan).accu, attendu[code - 80]) << code;
  }
}

// Called straight through the table: 3 > 2 replaces only the low byte with 01, keeps 0x123456
// above it, and switches the type to boolean.
TEST_F(TableFonctions, BooleanResultsWriteOnlyTheLowestByte) {
  int32_t type = E;
  accu_calcul = 0x12345600;
  table_fonctions[80](3, 2, &type);
  EXPECT_EQ(accu_calcul, 0x12345601);
  EXPECT_EQ(type, B);
}

// Codes below 50, the listed gaps and 171 to 173 have no entry, and 57 and 98 share one function.
// appelle_fonction returns false for an empty code such as 171 and for 500.
TEST_F(TableFonctions, TableHoldsOnlyTheBuiltInsOfTheirCodes) {
  for (int code = 0; code < 50; ++code) EXPECT_EQ(table_fonctions[code], nullptr) << code;
  for (int code : {90, 91, 92, 93, 94, 95, 104, 105, 106, 107, 120, 128, 171, 172, 173})
    EXPECT_EQ(table_fonctions[code], nullptr) << code;
  for (int code = 50; code <= 89; ++code) EXPECT_NE(table_fonctions[code], nullptr) << code;
  for (int code : {96, 97, 98, 99, 100, 101, 102, 103, 108, 109}) EXPECT_NE(table_fonctions[code], nullptr) << code;
  EXPECT_EQ(table_fonctions[57], table_fonctions[98]);
  int32_t type = E;
  EXPECT_FALSE(appelle_fonction(171, 1, 2, &type));
  EXPECT_FALSE(appelle_fonction(500, 1, 2, &type));
}

// After aleatoire_raz the same eight integers come back. Integer results lie from a to a + b - 1,
// so 10 to 14 for b = 5; b = 0 gives a, and a negative b still stays at or above a. Real results
// lie in [a, a + b) on steps of 0.00001, and b = 0.0 gives a.
TEST_F(TableFonctions, RandomStaysInItsRangeAndRestartsAtEveryRun) {
  aleatoire_raz();
  int32_t premiers[8];
  for (int32_t& r : premiers) {
    r = appelle(58, E, 10, 5).accu;
    EXPECT_GE(r, 10);
    EXPECT_LE(r, 14);
  }
  aleatoire_raz();
  for (int32_t r : premiers) EXPECT_EQ(appelle(58, E, 10, 5).accu, r);
  EXPECT_EQ(appelle(58, E, 10, 0).accu, 10);
  EXPECT_GE(appelle(58, E, 10, -3).accu, 10);
  for (int i = 0; i < 100; ++i) {
    const float v = reel(appelle(58, F, R(1.5f), R(0.5f)).accu);
    EXPECT_GE(v, 1.5f);
    EXPECT_LT(v, 2.0f);
    const double pas = (static_cast<double>(v) - 1.5) / 0.00001;
    EXPECT_NEAR(pas, std::round(pas), 0.02);
  }
  EXPECT_EQ(appelle(58, F, R(1.5f), R(0.0f)).accu, R(1.5f));
  // The raw generator stays non-negative over 1000 draws.
  for (int i = 0; i < 1000; ++i) EXPECT_GE(aleatoire_suivant(), 0);
}

// Each fault the math wrapper catches yields 1 in the operand's type, except Logn with b = 0,
// which yields 0.0. It sets the matching error code and writes exactly one journal line naming the
// function, its operands and its return value.
TEST_F(TableFonctions, LibraryFaultsAreJournalledAndYieldOne) {
  struct faute {
    const char* nom;
    int code;
    int32_t type, a, b, accu, erreur;
    const char* ligne;
  };
  const faute table[] = {
      {"log10 of zero is a pole", 74, F, R(0.0f), R(1.0f), R(1.0f), ERREUR_DIVISION_ZERO,
       "MATHERR EXCEPTION 2 in log10 (op1=0  op2=0   ret=-INF) -2147483648"},
      {"log of a negative is a domain error", 73, E, -5, 1, 1, ERREUR_DOMAINE,
       "MATHERR EXCEPTION 1 in log (op1=-5  op2=1   ret=NAN) 0"},
      {"Logn with b = 0 divides by zero", 73, F, R(5.0f), R(0.0f), R(0.0f), ERREUR_DIVISION_ZERO,
       "MATHERR EXCEPTION 2 in log (op1=5  op2=0   ret=INF) 2147483647"},
      {"exp overflows", 71, E, 1000, 1, 1, ERREUR_DEPASSEMENT, "MATHERR EXCEPTION 3 in exp (op1=1000  op2=0   ret=INF) 2147483647"},
      {"pow of a negative base to a fraction", 75, F, R(-8.0f), R(0.5f), R(1.0f), ERREUR_DOMAINE,
       "MATHERR EXCEPTION 1 in pow (op1=-8  op2=0.5   ret=NAN) 0"},
  };
  for (const faute& f : table) {
    journal->vide();
    const resultat r = appelle(f.code, f.type, f.a, f.b);
    EXPECT_EQ(r.accu, f.accu) << f.nom;
    EXPECT_EQ(r.erreur, f.erreur) << f.nom;
    ASSERT_EQ(journal->valeurs().size(), 1u) << f.nom;
    std::string ligne = journal->valeurs()[0];
    // Both lines are upper-cased, so the case in which the library prints INF or NAN does not
    // matter.
    for (char& c : ligne) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string attendu = f.ligne;
    for (char& c : attendu) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // glibc may print NaN with a sign; the rest of the line is exact.
    if (ligne.find("-NAN") != std::string::npos && attendu.find("-NAN") == std::string::npos)
      ligne.replace(ligne.find("-NAN"), 4, "NAN");
    EXPECT_EQ(ligne, attendu) << f.nom;
    // The wrapper leaves no flag, so a later test_erreur_fpu does not report the fault a second
    // time.
    EXPECT_EQ(test_erreur_fpu(), 0) << f.nom << ": the handled fault leaves no flag";
  }
}

TEST_F(TableFonctions, ProcessorFlagsBecomeErrorCodes) {
  // A real overflow outside the library: the single-precision store.
  resultat r = appelle(52, F, R(3e38f), R(10.0f));
  // 3e38 times 10 overflows only when stored as a float; the call sets no error code, and the flag
  // alone carries it.
  EXPECT_EQ(r.erreur, 0);
  EXPECT_EQ(test_erreur_fpu(), ERREUR_DEPASSEMENT);
  EXPECT_EQ(test_erreur_fpu(), 0) << "the flags are cleared when read";
  // Earlier flags survive a watched library call.
  std::feraiseexcept(FE_OVERFLOW);
  // Cos of 0 runs through the wrapped library, yet the overflow raised before it is still reported
  // afterwards.
  appelle(70, F, R(0.0f), R(1.0f));
  EXPECT_EQ(test_erreur_fpu(), ERREUR_DEPASSEMENT);
  // Float by zero: the processor's zero divide.
  appelle(108, E, 1, 0);
  // Float with b = 0 divides 1 by 0 in the processor, and the flag maps to the division error.
  EXPECT_EQ(test_erreur_fpu(), ERREUR_DIVISION_ZERO);
}

// tronque keeps the low 32 bits of the truncated value: 3 times 2^32 plus 5 gives 5, and 2^31
// gives INT_MIN. NaN, infinities and values far out of range give 0 and raise a flag that
// test_erreur_fpu reports as 1.
TEST_F(TableFonctions, TruncationHasADefinedResultEverywhere) {
  EXPECT_EQ(tronque(-7.9), -7);
  EXPECT_EQ(tronque(4294967296.0 * 3 + 5), 5);
  EXPECT_EQ(tronque(2147483648.0), INT32_MIN);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(tronque(std::nan("")), 0);
  EXPECT_EQ(test_erreur_fpu(), 1);
  EXPECT_EQ(tronque(1e300), 0);
  EXPECT_EQ(tronque(-INFINITY), 0);
  EXPECT_EQ(test_erreur_fpu(), 1);
}

// Computing in double lets 3e20 and 4e20 give 5e20, although their squares, about 9e40 and 1.6e41,
// exceed the float range.
TEST(FonctionHypot, ComputesInDoublePrecision) {
  EXPECT_EQ(fonction_hypot(3e20f, 4e20f), 5e20f);
  EXPECT_EQ(fonction_hypot(-3.0f, 4.0f), 5.0f);
}

// Indices are the error codes, and each entry is matched character for character.
TEST(NomsErreurs, TwelveNamesByCode) {
  EXPECT_STREQ(noms_erreurs[0], "ERR_0");
  EXPECT_STREQ(noms_erreurs[4], "ZERODIVIDE");
  EXPECT_STREQ(noms_erreurs[8], "OVERFLOW");
  EXPECT_STREQ(noms_erreurs[9], "UNKNOW INSTRUCTION");
  EXPECT_STREQ(noms_erreurs[10], "Base Time ERROR");
  EXPECT_STREQ(noms_erreurs[11], "BOX ERROR");
}
