/*
 * Resets a block's stored state by type: once at initialisation, and again when its reset operand
 * asks.
 */
#include "runtime/blocs/reset_blocs.h"

#include "runtime/blocs/blocs_pid.h"

namespace {

// Outputs 1 to 3 live in float 4 of ports 3 to 5.
void sorties(travail_bloc& w, float v) {
  for (int k = 1; k <= 3; ++k) w.sortie_de(k, v);
}

// The state floats these types keep between calls: port 1 floats 2 and 3, port 2 float 3.
void efface_etat(travail_bloc& w) {
  w.p(1, 2, 0);
  w.p(1, 3, 0);
  w.p(2, 3, 0);
}

}  // namespace

void reset_initial(travail_bloc& w) {
  switch (w.b->type()) {
    // The generators start from an operand value: P[1] for the square-triangle, P[2] for the
    // setpoints block.
    case B_CARRE_TRIANGLE: sorties(w, w.P[1]); break;
    case B_CONSIGNES: sorties(w, w.P[2]); break;
    case B_INTEGRATEUR:
    case B_SOMMATEUR:
    case B_MULTIPLICATEUR:
    case B_POLYNOME:
      efface_etat(w);
      sorties(w, w.P[3]);
      break;
    case B_DERIVATEUR:
    case B_PASSE_HAUT:
    case B_PID_PARALLELE:
    case B_PID_MIXTE:
      efface_etat(w);
      sorties(w, 0);
      break;
    // The second order clears its two extra state floats, then takes the first order's start from
    // P[5].
    case B_ORDRE_2:
      w.p(0, 1, 0);
      w.p(0, 2, 0);
      [[fallthrough]];
    case B_ORDRE_1:
      w.p(0, 4, w.P[5]);
      w.p(3, 2, w.P[5]);
      w.p(3, 3, w.P[5]);
      sorties(w, w.P[5]);
      break;
    case B_DEPHASAGE:
      w.p(0, 1, 0);
      w.p(0, 2, 0);
      w.p(3, 2, 0);
      w.p(3, 3, 0);
      sorties(w, 0);
      break;
    // The 30 floats of the sample line all start at P[5]; only the mean keeps an extra state, from
    // P[8].
    case B_RETARD:
    case B_MOYENNE:
    case B_CONVOYEUR:
    case B_VIS:
      for (int i = 0; i < 30; ++i) w.s(i, w.P[5]);
      w.S = w.b->type() == B_MOYENNE ? w.P[8] : 0.0f;
      break;
    default:
      // With the default premier_efface of 3 this clears the three outputs; a larger value leaves
      // the lower outputs as they are.
      for (int k = w.premier_efface; k < bloc_fonction::nombre_ports; ++k) w.p(k, 4, 0);
  }
}

float reset_par_operande(travail_bloc& w) {
  switch (w.b->type()) {
    case B_ORDRE_2:
    case B_DEPHASAGE:
      w.p(0, 1, 0);
      w.p(0, 2, 0);
      w.p(3, 2, 0);
      w.p(3, 3, 0);
      break;
    // 6 lies past port 5, the port of output 3, so no output follows the returned value; outputs 1
    // and 3 are zeroed here instead.
    case B_CONVOYEUR:
      w.sortie_de(1, 0);
      w.sortie_de(3, 0);
      w.premier_efface = 6;
      break;
    // 5 is the port of output 3: only that output takes the returned value.
    case B_VIS: w.premier_efface = 5; break;
    case B_PID_PARALLELE:
    case B_PID_MIXTE: return sortie_manuelle_pid(w);
    default: break;
  }
  return 0;
}
