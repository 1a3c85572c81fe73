#include "runtime/blocs/blocs_pid.h"

#include <cmath>

#include "platform/bytes.h"
#include "runtime/blocs/mode_blocs.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/run_en_cours.h"

namespace {

// The real variable named by p[4][k] (index + 1, 0 for none); an index outside
// the table names none.
fiche_variable* variable_terme(const travail_bloc& w, int k) {
  // The variable number arrives as a real: 3.0 names real variable index 2, while 0, anything up
  // to 0.1 and anything from 33 on name none.
  const float n = w.p(4, k);
  // Tested before the conversion, which would raise a fault after the block's test.
  if (!(n > 0.1f) || n >= 33.0f) return nullptr;
  const int32_t indice = reel_vers_entier(n) - 1;
  return indice_valide(indice) ? fiche_acces(REEL, indice) : nullptr;
}

float lit_terme(const travail_bloc& w, int k) {
  const fiche_variable* f = variable_terme(w, k);
  return f ? platform::bits_float(f->courante()) : 0.0f;
}

void ecrit_terme(const travail_bloc& w, int k, float v) {
  if (fiche_variable* f = variable_terme(w, k)) f->courante(platform::float_bits(v));
}

bool mixte(const travail_bloc& w) { return w.b->type() == B_PID_MIXTE; }

}  // namespace

float sortie_manuelle_pid(const travail_bloc& w) {
  const float somme = lit_terme(w, 0) + lit_terme(w, 1) + lit_terme(w, 2);
  return mixte(w) ? w.P[1] * somme : somme;
}

bool equation_pid(travail_bloc& w) {
  if (w.b->type() != B_PID_PARALLELE && w.b->type() != B_PID_MIXTE) return false;
  w.sortie = mode_sortie::saturee_horloge;
  const float e = run().mode_blocs == 0 ? w.x() : 0.0f;
  const float precedente = w.p(1, 2);
  if (!w.p7) {
    const float P = mixte(w) ? e : w.P[1] * e;
    ecrit_terme(w, 0, P);
    // Anti-windup: the integral holds while the output stands at a limit.
    const float sortie = w.sortie_de(1);
    float I = w.p(1, 3);
    // The integral freezes while the last output is at or above the limit P2 or, with operand 8
    // given, at or below the floor P8.
    if (!((w.donne[8] && sortie <= w.P[8]) || sortie >= w.P[2])) {
      // Trapezoidal step: the mean of this and the previous error over the elapsed time, times P3;
      // e.g. e 1, previous 0, t 0.5, P3 2 adds 0.5.
      I += (e + precedente) * w.t * 0.5f * w.P[3];
      w.p(1, 3, I);
    }
    ecrit_terme(w, 1, I);
    w.y = P + I;
    if (w.P[4] > 0) {
      // A derivative time P4 of 0 or less leaves out the derivative term; otherwise D = P5 ·
      // (change of error) + f · previous D.
      const float f = std::exp(-w.t / w.P[4]);
      w.p(2, 2, f);
      const float D = (e - precedente) * w.P[5] + f * w.p(2, 3);
      w.p(2, 3, D);
      ecrit_terme(w, 2, D);
      w.y += D;
    }
  } else {
    // The output is rebuilt from the three variables, so values written there replace the block's
    // own terms.
    w.y = lit_terme(w, 0);
    w.p(1, 3, lit_terme(w, 1));
    w.p(2, 3, lit_terme(w, 2));
    w.y += w.p(1, 3) + w.p(2, 3);
  }
  if (mixte(w)) w.y *= w.P[1];
  w.p(1, 2, e);
  // The floor is applied here and the offset is switched off so the output stage does not add P8
  // again.
  if (w.donne[8]) {
    w.y = std::fmax(w.y, w.P[8]);
    w.offset = false;
  }
  return true;
}
