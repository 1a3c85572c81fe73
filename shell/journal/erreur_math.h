#pragma once
// Arithmetic faults of the run-time computations. The C library has no hook for
// its math errors, so the checked maths call erreur_math themselves; both
// report one "MATHERR" journal line and let the computation go on with 1.0.

// Fault types, numbered as the classic math-error record numbers them.
enum type_erreur_math : int { MATH_DOMAINE = 1, MATH_SINGULARITE = 2, MATH_DEPASSEMENT = 3,
                              MATH_SOUS_DEPASSEMENT = 4, MATH_PERTE_TOTALE = 5, MATH_PERTE_PARTIELLE = 6 };

// Writes "MATHERR EXCEPTION type in function (op1=..  op2=..   ret=..)" through
// journal_valeur with the proposed result, and returns the replacement 1.0.
double erreur_math(int type, const char* fonction, double op1, double op2, double resultat);
long double erreur_math_l(int type, const char* fonction, long double op1, long double op2, long double resultat);

// The result of a library function when it is a number; a NaN is reported as a
// domain fault and an infinity as an overflow, each replaced by 1.0.
double verifie_math(const char* fonction, double op1, double op2, double resultat);

// Invalid operation (1), zero divide (4) and overflow (8) raised since the last
// call on this thread; the flags are cleared when any was set.
int test_erreur_fpu();
