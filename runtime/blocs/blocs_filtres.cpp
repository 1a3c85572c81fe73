// Continuous systems as discrete recurrences: first and second order, high
// pass, lead/lag, second order with a zero, and the static polynomial.
#include <cmath>

#include "runtime/blocs/coefficients_ordre2.h"
#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/travail_bloc.h"

namespace {

float decroissance(const travail_bloc& w) { return w.P[3] > 0 ? std::exp(-w.t / w.P[3]) : 0.0f; }

void ordre_1(travail_bloc& w) {
  w.sortie = mode_sortie::saturee_horloge;
  const float a = decroissance(w);
  w.p(1, 2, a);
  w.y = (1 - a) * w.P[1] * w.p(0, 2) + a * w.p(0, 4);
  if (w.minimum) w.y = std::fmax(w.y, w.P[4]);
  w.p(0, 2, w.x());
  w.p(0, 4, w.y);
}

void ordre_2(travail_bloc& w) {
  w.sortie = mode_sortie::saturee_horloge;
  if (w.b->type() == B_ORDRE_2) coef_ordre2(*w.b, w.P);
  else coef_dephasage(*w.b, w.P);
  const float b1 = w.p(4, 0), b2 = w.p(4, 1), a1 = w.p(5, 0), a2 = w.p(5, 1);
  w.sortie_de(1, w.p(3, 2));
  const float x1 = w.p(0, 1), x2 = w.p(0, 2), y1 = w.p(3, 2), y2 = w.p(3, 3);
  const float r = b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  const float y1n = sature(r, w.P[2]);
  w.p(3, 2, y1n);
  w.p(3, 3, w.sortie_de(1));
  float nx2 = x1, nx1 = w.x();
  w.y = y1n;
  // A late evaluation (accumulated time A beyond the period T) moves the output
  // toward the next value; with no period there is no lateness to correct.
  const float A = w.cumule, T = w.T;
  if (T > 0 && A > 0) {
    const float q = T / A;
    nx1 = (1 - q) * nx2 + q * nx1;
    const float f = (A - T) / T;
    const float suivante = b1 * nx1 + b2 * nx2 - a1 * y1n - a2 * y1;
    w.p(3, 0, suivante);
    w.y = (1 - f) * y1n + f * suivante;
  }
  w.p(0, 1, nx1);
  w.p(0, 2, nx2);
}

void passe_haut(travail_bloc& w) {
  w.sortie = mode_sortie::saturee_horloge;
  const float a = decroissance(w);
  w.p(1, 2, a);
  const float x = w.x();
  w.y = (x - w.p(0, 2)) * w.P[1] + a * w.sortie_de(1);
  w.p(0, 2, x);
}

void avance_retard(travail_bloc& w) {
  w.sortie = mode_sortie::saturee_horloge;
  const float P1 = w.P[1], P3 = w.P[3], P4 = w.P[4];
  const float a = decroissance(w);
  const float c = P3 > 0 ? (P4 - P3) / P3 : P4 / w.t;
  w.p(1, 2, a);
  w.p(3, 0, c);
  const float x = w.x();
  w.y = (1 + c) * P1 * x - P1 * w.p(0, 2) * (c + a) + a * w.sortie_de(1);
  w.p(0, 2, x);
}

// Pair n: first member (the end mark) in p[n/4][1 + n%4], Cn in p[3 + n/4][n%4].
void polynome(travail_bloc& w) {
  w.sortie = mode_sortie::saturee;
  const float x = w.x();
  float somme = 0, puissance = 1;
  for (int n = 0; n < 12 && std::fabs(x) > 0; ++n) {
    if (w.p(n / 4, 1 + n % 4) < 0) break;
    somme += w.p(3 + n / 4, n % 4) * puissance;
    puissance *= x;
  }
  w.y = (somme + w.P[3]) * w.P[1];
  if (w.minimum) w.y = std::fmax(w.y, w.P[4]);
}

}  // namespace

bool equation_filtre(travail_bloc& w) {
  switch (w.b->type()) {
    case B_ORDRE_1: ordre_1(w); return true;
    case B_ORDRE_2:
    case B_DEPHASAGE: ordre_2(w); return true;
    case B_PASSE_HAUT: passe_haut(w); return true;
    case B_AVANCE_RETARD: avance_retard(w); return true;
    case B_POLYNOME: polynome(w); return true;
    default: return false;
  }
}
