// Outputs: curve, lamp, base-variable output, analog output and Bode.
#include <cmath>

#include "platform/bytes.h"
#include "runtime/blocs/courbe_bloc.h"
#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/ecriture_variable.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Larger than any column x (at most 569), so the next traced point starts a fresh sheet.
constexpr float feuille_neuve = 9999.0f;

// 1, 2, 5, 10, 20, 50 ... the first with at most 5.6 steps up to the full scale.
float pas_grille(float pleine_echelle) {
  float g = 1;
  // The multipliers cycle 2, 2.5, 2; for full scale 30 the step goes 1, 2, 5, 10 and stops at 10
  // (30/10 = 3).
  for (int i = 0; i < 40 && pleine_echelle / g > 5.6f; ++i) g *= (i % 3 == 1) ? 2.5f : 2.0f;
  return g;
}

void trace(travail_bloc& w) {
  const float P0 = w.P[0], P2 = w.P[2];
  // A period or a full scale of 0 places no point.
  if (P0 <= 0 || P2 == 0) return;
  const int n = reel_vers_entier(std::trunc(w.t / P0));
  trace_courbe c;
  c.bloc = w.indice;
  c.base = P0;
  c.pleine_echelle = P2;
  // Columns run 70 to 569 on a 500-sample sheet; e.g. n = 1234 gives x = 304 and premier = 1000.
  const int x = n % 500 + 70;
  c.premier = 500 * (n / 500);
  const int precedent = reel_vers_entier(w.S);
  // A column left of the previous point means the sheet wrapped, or the feuille_neuve mark is set;
  // the grid step is recomputed then and kept in p[0][1].
  if (x < precedent) {
    c.nouvelle_feuille = true;
    w.p(0, 1, pas_grille(P2));
  }
  c.pas_grille = w.p(0, 1);
  for (int k = 1; k <= 3; ++k) {
    // Pixel row 175 is value 0, and full scale P2 is 100 pixels above it (row 75).
    const float yk = 175 - w.sortie_de(k) * 100 / P2;
    // No segment is drawn back across a new sheet or for an unlinked input; the previous y lives
    // in p[k+2][3].
    if (x >= precedent && w.b->lien(k - 1) >= 0)
      c.segments[k - 1] = {true, precedent, reel_vers_entier(w.p(k + 2, 3)), x, reel_vers_entier(yk)};
    w.p(k + 2, 3, yk);
  }
  w.S = static_cast<float>(x);
  liaisons_run().dessine_courbe(c);
}

void courbe(travail_bloc& w) {
  for (int k = 1; k <= 3; ++k) w.sortie_de(k, sature(w.in(k) * w.P[1], w.P[2]));
  // Points are placed only while this block's curve is shown and in normal running; otherwise the
  // mark forces a new sheet when tracing resumes.
  if (run().courbe_montree.load(std::memory_order_relaxed) == w.indice && run().mode_blocs == 0) trace(w);
  else w.S = feuille_neuve;
}

void lampe(travail_bloc& w) {
  const float P1 = w.P[1], P2 = w.P[2];
  for (int k = 1; k <= 3; ++k) {
    const float v = P1 * w.in(k);
    // The lamp outputs P1 when the scaled input reaches P2 in P2's sign direction, else 0; a P2 of
    // 0 never lights.
    w.sortie_de(k, (P2 > 0 && v >= P2) || (P2 < 0 && v <= P2) ? P1 : 0.0f);
  }
}

void s_base(travail_bloc& w) {
  w.offset = false;
  for (int k = 0; k < 3; ++k) {
    if (!w.donne[6 + k] || w.b->lien(k) == bloc_fonction::port_libre) continue;
    const float v = sature(w.P[1] * w.in(k + 1), w.P[2]);
    ecrit_variable(w.b->operande_bloc(6 + k), platform::float_bits(v), 4);
    w.sortie_de(k + 1, v);
  }
  // Clearing p7 keeps the evaluator from resetting this block by operand, and a first erased port
  // of 6 leaves its erase loop no port.
  w.p7 = false;
  w.premier_efface = 6;
}

}  // namespace

bool equation_sortie(travail_bloc& w) {
  switch (w.b->type()) {
    case B_COURBE: courbe(w); return true;
    case B_LAMPE: lampe(w); return true;
    case B_S_BASE: s_base(w); return true;
    // No analog output driver: the outputs take 0 (plus the offset).
    case B_S_ANA:
      w.sortie = mode_sortie::simple;
      w.y = 0;
      return true;
    // The frequency-response tool writes this block's ports.
    case B_BODE: w.premier_efface = 6; return true;
    default: return false;
  }
}
