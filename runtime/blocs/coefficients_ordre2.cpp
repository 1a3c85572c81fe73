/*
 * Computes the four coefficients of the second-order recurrence from sample period v[0], gain v[1]
 * and time constant v[3], with v[4] as damping or as the second time constant, in double
 * precision, and stores them through range into ports 4 and 5. Each formula makes b1 + b2 equal
 * K(1 + a1 + a2), so the steady-state gain is K.
 */
#include "runtime/blocs/coefficients_ordre2.h"

#include <cmath>

namespace {
void range(bloc_fonction& b, double b1, double b2, double a1, double a2) {
  b.port(4, 0, static_cast<float>(b1));
  b.port(4, 1, static_cast<float>(b2));
  b.port(5, 0, static_cast<float>(a1));
  b.port(5, 1, static_cast<float>(a2));
}
}  // namespace

void coef_ordre2(bloc_fonction& b, const float v[9]) {
  const double T = v[0], K = v[1], Ta = v[3], z = v[4];
  // Below 1 the poles are complex (oscillating); the band near 1 uses the critical formulas, which
  // avoid dividing by w near 0; above it the two real time constants satisfy T1 · T2 = Ta² and T1
  // + T2 = 2z·Ta, e.g. z = 1.25 gives T1 = 2Ta and T2 = 0.5Ta.
  if (z < 0.9999) {
    const double w = std::sqrt(1 - z * z);
    const double u = w * T / Ta;
    const double sigma = z * std::sin(u) / w;
    const double c = std::cos(u);
    const double p = std::exp(-z * T / Ta);
    range(b, (1 - (c + sigma) * p) * K, K * p * (p - c + sigma), -2 * p * c, p * p);
  } else if (z <= 1.00001) {
    const double r = T / Ta;
    const double p = std::exp(-r);
    range(b, (1 - (r + 1) * p) * K, K * p * (p + r - 1), -2 * p, p * p);
  } else {
    const double w = std::sqrt(z * z - 1);
    const double T1 = (z + w) * Ta, T2 = (z - w) * Ta;
    const double k = K / (T1 - T2);
    const double p1 = std::exp(-T / T1), p2 = std::exp(-T / T2);
    const double r1 = (1 - p1) * T1, r2 = (1 - p2) * T2;
    range(b, (r1 - r2) * k, (r2 * p1 - r1 * p2) * k, -(p1 + p2), p1 * p2);
  }
}

void coef_dephasage(bloc_fonction& b, const float v[9]) {
  const double T = v[0], K = v[1], Ta = v[3], Tb = v[4];
  // A double pole at Ta, with Tb entering only through q; b1 + b2 = K(1 − e)², matching the
  // denominator.
  const double q = T * (Ta + Tb) / (Ta * Ta);
  const double e = std::exp(-T / Ta);
  range(b, (1 - (1 + q) * e) * K, K * e * (e - 1 + q), -2 * e, e * e);
}
