// Sources: signals made from the block clock, and the base-variable input.
#include <cmath>
#include <numbers>

#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "runtime/fonctions/aleatoire.h"
#include "shell/variables/conversion_reel.h"

namespace {

void carre_triangle(travail_bloc& w) {
  const float P1 = w.P[1], P2 = w.P[2], P3 = w.P[3], P4 = w.P[4], P5 = w.P[5];
  w.sortie = mode_sortie::simple;
  // The slope is needed only on the ramps, which a climbing time of 0 does not
  // have: a square wave is then no fault.
  auto pente = [&] { return (P2 - P1) / P4; };
  const float t = w.t;
  if (t <= P3) w.y = P1;
  else if (t < P3 + P4) w.y = P1 + (t - P3) * pente();
  else if (t <= P3 + P4 + P5) w.y = P2;
  else if (t < P3 + 2 * P4 + P5) w.y = P2 - (t - (P3 + P4 + P5)) * pente();
  else {
    w.t -= P3 + 2 * P4 + P5;
    w.y = P1;
  }
}

void sinus_cosinus(travail_bloc& w) {
  w.sortie = mode_sortie::saturee;
  const float P4 = w.P[4];
  // A period of 0 is no signal period: the sine stays at its phase.
  const float omega = P4 > 0 ? 2 * std::numbers::pi_v<float> / P4 : 0.0f;
  const float phi = w.P[3] * std::numbers::pi_v<float> / 180;
  if (P4 > 0 && w.t >= P4) w.t -= P4;
  w.y = w.t < w.P[5] ? w.P[1] * std::sin(omega * w.t + phi) : 0.0f;
}

void bruit_blanc(travail_bloc& w) {
  w.sortie = mode_sortie::simple;
  if (w.t <= w.P[4]) {
    w.y = w.P[2];
  } else if (w.t < w.P[3]) {
    const int32_t n = reel_vers_entier(static_cast<double>(w.P[1]) * 200000);
    const int32_t r = n > 0 ? aleatoire_suivant() % n : 0;
    w.y = static_cast<float>(r) * 0.00001f + (w.P[2] - w.P[1]);
  } else {
    w.t -= w.P[3];
    w.y = w.P[2];
  }
}

void e_base(travail_bloc& w) {
  w.offset = false;
  for (int k = 0; k < 3; ++k) {
    const float v = w.donne[6 + k] ? sature(w.P[6 + k] * w.P[1], w.P[2]) : 0.0f;
    w.p(k, 0, v);
    w.sortie_de(k + 1, v);
  }
  w.p7 = false;
  w.premier_efface = 6;
}

void exponentielle(travail_bloc& w) {
  w.sortie = mode_sortie::simple;
  if (w.t >= w.P[3]) w.t -= w.P[3];
  w.y = w.P[1] * std::exp(-w.t / w.P[2]);
}

// Pair n: first member in p[n/4][1 + n%4], second in p[3 + n/4][n%4].
void consignes(travail_bloc& w) {
  if (w.t >= w.P[3] || w.reset_maintenant) {
    w.sortie = mode_sortie::simple;
    w.y = w.P[2];
    w.S = 0;
    w.t -= w.P[3];
    return;
  }
  const int n = reel_vers_entier(w.S);
  if (w.S < 12 && n >= 0 && n < 12) {
    const float debut = w.p(n / 4, 1 + n % 4);
    if (w.t >= debut && debut > -0.1f) {
      w.sortie = mode_sortie::simple;
      w.y = w.P[1] * w.p(3 + n / 4, n % 4);
      w.S += 1;
    }
  }
}

void pulsations(travail_bloc& w) {
  for (int k = 0; k < 3; ++k) w.p(3 + k, 4, w.p(k, 0));
}

}  // namespace

bool equation_source(travail_bloc& w) {
  switch (w.b->type()) {
    case B_CARRE_TRIANGLE: carre_triangle(w); return true;
    case B_SINUS_COSINUS: sinus_cosinus(w); return true;
    case B_BRUIT_BLANC: bruit_blanc(w); return true;
    case B_E_BASE: e_base(w); return true;
    case B_EXP: exponentielle(w); return true;
    case B_E_ANA:
      w.sortie = mode_sortie::simple;
      w.y = 0;
      return true;
    case B_CONSIGNES: consignes(w); return true;
    case B_PULSATIONS: pulsations(w); return true;
    default: return false;
  }
}
