// Acos, Asin, Cos, Sin, Tan, Atan, AtgPi, in degrees.
#include <cmath>

#include "runtime/fonctions/fonctions_familles.h"
#include "runtime/fonctions/maths_verifiees.h"
#include "runtime/fonctions/operandes_reels.h"
#include "shell/variables/erreur_execution.h"

namespace {

// Outside -1..1 the accumulator is left as the caller cleared it.
void arc_cosinus(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  // The domain is checked before calling acos, so an operand outside -1..1 only sets the DOMAIN
  // error.
  if (std::fabs(o.a) > 1.0) {
    erreur_execution = ERREUR_DOMAINE;
    return;
  }
  // The angle in radians is turned into degrees and then multiplied by b. For example, a = 0.5 and
  // b = 1 give 60. The integer branch can only pass -1, 0 or 1 here.
  range_resultat(o.b * math_verifiee("acos", [](double x) { return std::acos(x); }, o.a) / unite_angle, type);
}

void arc_sinus(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  if (std::fabs(o.a) > 1.0) {
    erreur_execution = ERREUR_DOMAINE;
    return;
  }
  range_resultat(o.b * math_verifiee("asin", [](double x) { return std::asin(x); }, o.a) / unite_angle, type);
}

void cosinus(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  // The operand is turned from degrees into radians first. For example, a = 60 and b = 2 give 1.0
  // in the real branch.
  range_resultat(o.b * math_verifiee("cos", [](double x) { return std::cos(x); }, o.a * unite_angle), type);
}

void sinus(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  range_resultat(o.b * math_verifiee("sin", [](double x) { return std::sin(x); }, o.a * unite_angle), type);
}

void tangente(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  // A fault raised by the call is reported by math_verifiee, which sets the error code and gives
  // its own value in place of the result.
  range_resultat(o.b * math_verifiee("tan", [](double x) { return std::tan(x); }, o.a * unite_angle), type);
}

void arc_tangente(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  range_resultat(o.b * math_verifiee("atan", [](double x) { return std::atan(x); }, o.a) / unite_angle, type);
}

// The angle of the point (x = b, y = a), from -180 to 180 degrees.
void angle_point(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  // Unlike the others, there is no factor b here. For example, a = 1 and b = -1 give 135.
  range_resultat(math_verifiee("atan2", [](double y, double x) { return std::atan2(y, x); }, o.a, o.b) / unite_angle,
                 type);
}

}  // namespace

// Each trigonometric built-in takes its own code in the shared table.
void enregistre_fonctions_trigonometriques(fonction_integree* table) {
  table[68] = arc_cosinus;
  table[69] = arc_sinus;
  table[70] = cosinus;
  table[76] = sinus;
  table[78] = tangente;
  table[79] = arc_tangente;
  table[96] = angle_point;
}
