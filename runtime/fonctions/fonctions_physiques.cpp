// Water vapour, moist air, refrigerant 134, temperature scales and hydraulic laws:
// closed-form fits computed in double precision. Values out of range raise the
// floating-point flags, which the interpreter reports after the instruction.
#include <cmath>

#include "runtime/fonctions/fonctions_familles.h"
#include "runtime/fonctions/operandes_reels.h"
#include "shell/variables/erreur_execution.h"

namespace {

// Offset added to a Celsius temperature to get kelvin.
constexpr double zero_absolu = 273.15;
// The only refrigerant number the refrigerant fits accept.
constexpr int refrigerant_connu = 134;

// Every fit but the temperature scales needs reals; otherwise TYPEVAR and no result.
bool operandes_reels_exiges(const int32_t* type) {
  if (branche_reelle(type)) return true;
  erreur_execution = ERREUR_TYPE_VARIABLE;
  return false;
}

// The saturation fit on absolute temperature shared by two built-ins.
double saturation_absolue(double t) {
  // The fit works on absolute temperature. For example, t = 20 gives T = 293.15.
  const double T = t + zero_absolu;
  return std::exp(46.784 - 6435.0 / T - 3.868 * std::log(T));
}

using formule_air = double (*)(double a, double b);

// Wraps a two-operand formula: both operands are read as reals, and there is no integer branch.
template <formule_air F>
void air_humide(int32_t a, int32_t b, int32_t* type) {
  if (!operandes_reels_exiges(type)) return;
  resultat_reel(F(reel(a), reel(b)));
}

double pression_vapeur_rs(double p, double rs) { return p * rs / (2.0 * rs + 0.622); }

double pression_saturation(double t, double formule) {
  // The formula operand is truncated. 0 and 1 pick the two decimal fits, and any other value, such
  // as 2.7 (truncated to 2) or -1, uses the absolute fit scaled by 133.3.
  switch (tronque(formule)) {
    case 0: return std::pow(10.0, 7.625 * t / (241.6 + t) + 2.7877);
    case 1: return 611.0 * std::pow(10.0, 7.5 * t / (237.3 + t));
    default: return 133.3 * saturation_absolue(t);
  }
}

// The relative humidity is scaled by 1.333 after the absolute saturation fit.
double pression_vapeur_hr(double t, double hr) { return saturation_absolue(t) * hr * 1.333; }
double masse_air_sec(double pas, double t) { return pas / ((t + zero_absolu) * 287.0); }
double masse_vapeur(double pv, double t) { return pv / ((t + zero_absolu) * 462.0); }
double humidite_absolue(double pv, double pas) { return 0.622 * pv / (pas - pv); }
double enthalpie(double t, double rs) { return 1.006 * t + (1.83 * t + 2501.0) * rs; }
double enthalpie_ecart(double dt, double rs) { return (1.83 * rs + 1.006) * dt; }
double temperature_enthalpie(double h, double rs) { return (h - 2501.0 * rs) / (1.83 * rs + 1.006); }
// The loss keeps the sign of the flow. For example, k = 2 and q = -3 give -18.
double perte_charge(double k, double q) { return q < 0.0 ? -(k * q * q) : k * q * q; }
// The inverse law keeps the sign of the pressure difference. For example, k = 2 and dp = -9 give
// -6.
double debit(double k, double dp) { return dp < 0.0 ? -(k * std::sqrt(-dp)) : k * std::sqrt(dp); }

void point_rosee(int32_t a, int32_t, int32_t* type) {
  if (!operandes_reels_exiges(type)) return;
  const double pv = reel(a);
  // Written as !(pv > 0) so that zero, negatives and NaN are all refused before the logarithm.
  if (!(pv > 0.0)) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    return;
  }
  // c is the base-10 logarithm of the scaled vapour pressure, fed to the dew-point fit below.
  const double c = std::log10(pv * 0.001630417060684123);
  resultat_reel(31.685 * c / (1.0 - 0.1311 * c));
}

// Both scales accept integers: computed in reals from them, then truncated.
void fahrenheit(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  // b is added after the conversion. For example, a = 100 and b = 0 give 212.
  range_resultat(o.a * 1.8 + 32.0 + o.b, type);
}

void celsius(int32_t a, int32_t b, int32_t* type) {
  const operandes_reels o = lit_operandes(a, b, type);
  // In the integer branch the result is truncated. For example, a = 100 gives 37.77…, which is
  // stored as 37.
  range_resultat((o.a - 32.0) * 5.0 / 9.0 + o.b, type);
}

using formule_frigo = double (*)(double x);

// The accumulator is cleared to 0.0 before any test, so a refused call leaves 0.0.
template <formule_frigo F>
void refrigerant(int32_t a, int32_t b, int32_t* type) {
  resultat_reel(0.0);
  if (!operandes_reels_exiges(type)) return;
  // The refrigerant number is truncated, so 134.9 is accepted but 133.9 is refused.
  if (tronque(reel(a)) != refrigerant_connu) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    return;
  }
  // b is the temperature or pressure handed to the chosen fit.
  resultat_reel(F(reel(b)));
}

double masse_gaz(double t) { return (0.0098 * std::pow(t, 2) + 0.5863 * t + 13.241) * 0.001; }
double masse_liquide(double t) { return (-0.0112 * std::pow(t, 2) - 3.3328 * t + 1297.1) * 0.001; }
double pression_saturation_frigo(double t) {
  return (0.9876 * std::pow(t, 3) + 150.6 * std::pow(t, 2) + 10530.0 * t + 292243.0) * 0.00001;
}
double temperature_saturation_frigo(double p) {
  return (0.6329 * std::pow(p, 5) - 31.37 * std::pow(p, 4) + 592.8 * std::pow(p, 3) - 5475.2 * std::pow(p, 2) +
          29677.0 * p - 52048.0) *
         0.001;
}
double enthalpie_gaz(double t) { return 0.54 * t + 395.64; }
double enthalpie_liquide(double t) { return 1.39 * t + 201.23; }
double chaleur_latente(double t) { return 194.41 - 0.85 * t; }

}  // namespace

// Codes 130 to 143 cover moist air, hydraulics and temperature scales, and codes 160 to 166 cover
// refrigerant 134.
void enregistre_fonctions_physiques(fonction_integree* table) {
  table[130] = air_humide<pression_vapeur_rs>;
  table[131] = air_humide<pression_saturation>;
  table[132] = air_humide<pression_vapeur_hr>;
  table[133] = air_humide<masse_air_sec>;
  table[134] = air_humide<masse_vapeur>;
  table[135] = air_humide<humidite_absolue>;
  table[136] = air_humide<enthalpie>;
  table[137] = air_humide<enthalpie_ecart>;
  table[138] = air_humide<temperature_enthalpie>;
  table[139] = point_rosee;
  table[140] = air_humide<perte_charge>;
  table[141] = air_humide<debit>;
  table[142] = fahrenheit;
  table[143] = celsius;
  table[160] = refrigerant<masse_gaz>;
  table[161] = refrigerant<masse_liquide>;
  table[162] = refrigerant<pression_saturation_frigo>;
  table[163] = refrigerant<temperature_saturation_frigo>;
  table[164] = refrigerant<enthalpie_gaz>;
  table[165] = refrigerant<enthalpie_liquide>;
  table[166] = refrigerant<chaleur_latente>;
}
