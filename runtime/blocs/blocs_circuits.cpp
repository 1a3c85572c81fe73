// Circuits: integration, derivation, sums and products, delay, threshold,
// power, extremes and the moving average.
#include <cmath>

#include "runtime/blocs/ecrit_suite.h"
#include "runtime/blocs/ligne_echantillons.h"
#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "runtime/run/run_en_cours.h"

namespace {

// The most cells a delay line or a moving average uses.
constexpr int cellules_retard = 28;

// When w.minimum is set, P[4] is a lower bound on the output.
void plancher(travail_bloc& w) {
  if (w.minimum && w.y < w.P[4]) w.y = w.P[4];
}

void integrateur(travail_bloc& w) {
  w.sortie = mode_sortie::saturee_horloge;
  const float x = w.x();
  // Trapezoid rule: the mean of this input and the one kept by p(1, 2), times the step, times
  // P[1], plus sortie_de(1). For x=2, a kept 4, t=0.1, P[1]=1 and 10: 10 + 6*0.1*0.5 = 10.3.
  w.y = (x + w.p(1, 2)) * w.t * 0.5f * w.P[1] + w.sortie_de(1);
  plancher(w);
  // The input is stored after use, so the next call sees it as the previous one.
  w.p(1, 2, x);
}

void derivateur(travail_bloc& w) {
  w.sortie = mode_sortie::saturee_horloge;
  const float x = w.x();
  w.y = (x - w.p(1, 2)) * w.P[1] / w.t;
  w.p(1, 2, x);
}

void retard(travail_bloc& w) {
  const int N = cellules_ligne(w.P[3], cellules_retard);
  const float P0 = w.P[0];
  // Without a shift the output holds S, the last value shifted out.
  w.y = w.S;
  if (run().mode_blocs != 0) {
    // Capping t limits the catch-up, and a reset leaves exactly one period, so exactly one shift
    // is made.
    w.t = std::fmin(w.t, (w.P[3] + 1) * P0);
    if (w.reset_maintenant) w.t = P0;
    if (run().mode_blocs & MODE_INITIALISATION) w.s(0, w.P[5]);
  }
  // One shift per period; more than N + 1 shifts in a row leave the same line,
  // and a period of 0 would never end the loop.
  if (P0 > 0) {
    // Each period shifts the line once and outputs the last cell: with P0=1 and t=2.5 there are
    // two shifts and 0.5 is left.
    for (int d = 0; w.t >= P0 && d <= N; ++d, w.t -= P0) {
      w.y = w.s(N);
      w.S = w.y;
      for (int i = N; i >= 1; --i) w.s(i, w.s(i - 1));
    }
    // If the loop stopped on its count, the remaining time is reduced to less than one period.
    if (w.t >= P0) w.t = std::fmod(w.t, P0);
  }
  w.sortie_de(3, sature(w.y * w.P[1], w.P[2]));
  w.cumule = w.t + w.T;
  if (w.donne[4]) ecrit_cellules(w, 1, N, 1);
  w.premier_efface = 5;
}

void seuil(travail_bloc& w) {
  w.sortie = mode_sortie::simple;
  const float x = w.x();
  // Dead zone: with P[3]=1 and P[1]=2, x=0.5 gives 0, x=3 gives 4 and x=-3 gives -4.
  if (std::fabs(x) < w.P[3]) {
    w.y = 0;
    return;
  }
  w.y = x > 0 ? w.P[1] * (x - w.P[3]) : w.P[1] * (x + w.P[3]);
  w.y = sature(w.y, w.P[2]);
}

void moyenne(travail_bloc& w) {
  w.offset = false;
  const int N = cellules_ligne(w.P[3], cellules_retard);
  for (int i = N; i >= 1; --i) w.s(i, w.s(i - 1));
  if (run().mode_blocs != 0) {
    w.S = w.donne[8] ? w.P[8] : 0.0f;
    if (run().mode_blocs & MODE_INITIALISATION) w.s(0, w.P[5]);
  } else if (w.S < std::fmin(w.P[3], cellules_retard)) {
    w.S += 1;
  }
  // The samples summed stay within the line whatever the start count says.
  const int M = w.S < 1 ? 0 : cellules_ligne(w.S, cellules_retard);
  float somme = 0;
  for (int i = 1; i <= M; ++i) somme += w.s(i);
  // No sample counted yet (initialisation with no start elements): no average.
  w.y = w.S > 0 ? somme / w.S : 0.0f;
  w.sortie_de(3, sature(w.y, w.P[2]));
  if (w.donne[4]) ecrit_cellules(w, 1, M, 1);
  w.premier_efface = 5;
}

}  // namespace

bool equation_circuit(travail_bloc& w) {
  switch (w.b->type()) {
    case B_INTEGRATEUR: integrateur(w); return true;
    case B_DERIVATEUR: derivateur(w); return true;
    case B_SOMMATEUR:
      w.sortie = mode_sortie::saturee;
      w.y = w.P[1] * w.x();
      plancher(w);
      return true;
    case B_MULTIPLICATEUR:
      w.sortie = mode_sortie::saturee;
      // Input 1 times input 3, divided by input 2, times P[1].
      w.y = w.P[1] * (w.in(1) * w.in(3) / w.in(2));
      plancher(w);
      return true;
    case B_RETARD: retard(w); return true;
    case B_SEUIL: seuil(w); return true;
    case B_PUISSANCE:
      w.sortie = mode_sortie::saturee;
      // With P[1]=1 and P[3]=2, x=3 gives 9.
      w.y = w.P[1] * std::pow(w.x(), w.P[3]);
      return true;
    case B_MINI: {
      w.sortie = mode_sortie::saturee;
      const float a = w.in(1) < w.in(2) ? w.in(1) : w.in(2);
      // The smallest of the three inputs, scaled by P[1].
      w.y = w.P[1] * (a < w.in(3) ? a : w.in(3));
      return true;
    }
    case B_MAXI: {
      w.sortie = mode_sortie::saturee;
      const float a = w.in(1) > w.in(2) ? w.in(1) : w.in(2);
      w.y = w.P[1] * (a > w.in(3) ? a : w.in(3));
      return true;
    }
    case B_MOYENNE: moyenne(w); return true;
    // Block types that are not circuits return false and are left unchanged.
    default: return false;
  }
}
