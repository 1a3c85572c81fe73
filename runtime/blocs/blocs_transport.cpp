// Material carried cell by cell: the conveyor belt and the screw.
#include <cmath>

#include "platform/bytes.h"

#include "runtime/blocs/ecrit_suite.h"
#include "runtime/blocs/ligne_echantillons.h"
#include "runtime/blocs/mode_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "shell/variables/lecture_operande.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Upper bounds passed with P3 to cellules_ligne for the number of cells in each line.
constexpr int cellules_convoyeur = 24, cellules_vis = 27;

// Per-cell gain, so that the whole line gives P1.
float gain_cellule(float P1, int N) { return P1 != 1 ? std::pow(P1, 1.0f / static_cast<float>(N)) : 1.0f; }

// What falls off an end goes to the conveyor placed before this one in the
// table whose input port (selector) that end's link names.
void passe_au_convoyeur(travail_bloc& w, int lien, int port_entree, int sortie) {
  const int16_t d = w.b->lien(lien);
  // Only a block earlier in the table, linked through the expected input port, can receive; any
  // other link drops nothing.
  if (d < 0 || d >= w.indice || w.b->port_lie(lien) != port_entree) return;
  bloc_fonction& aval = w.table[d];
  if (aval.type() != B_CONVOYEUR) return;
  const float quantite = w.sortie_de(sortie);
  // A copy of the work record aimed at the downstream block, so that s() addresses its cells.
  travail_bloc autre = w;
  autre.b = &aval;
  // The downstream block's operands are not loaded in the work record, so its length is read from
  // its operand 3.
  const int Nd = cellules_ligne(platform::bits_float(valeur_operande(aval.operande_bloc(3))), cellules_convoyeur);
  // Entering by port 0 lands in its first cell (3); by port 2 in its last (Nd + 2).
  const int cellule = port_entree == 0 ? 3 : Nd + 2;
  autre.s(cellule, autre.s(cellule) + quantite);
  aval.port(4, 4, aval.port(4, 4) + quantite);
  w.sortie_de(sortie, 0);
  // The receiving cell is written out only when the downstream block has an operand 4.
  if (aval.operande_bloc(4).type() != K_VIDE) ecrit_cellules(autre, cellule, cellule, 3);
}

void convoyeur(travail_bloc& w) {
  // The load sits in cells 3 to K.
  const int N = cellules_ligne(w.P[3], cellules_convoyeur), K = N + 2;
  const float P0 = w.P[0], P2 = w.P[2], P8 = w.P[8];
  w.offset = false;
  if (run().mode_blocs & MODE_ANALYSE) w.t = std::fmin(w.t, (w.P[3] + 1) * P0);
  if (w.reset_maintenant) w.t = P0;
  w.sortie_de(1, 0);
  w.sortie_de(3, 0);
  // P8 gives the moves per call and their direction, magnitude capped at 24. Each input is split
  // into d equal parts: e.g. P8 = 3 and input 6 add 2 after the first move, 2 after the second and
  // 2 after the loop; with |P8| below 1 there is no move and the whole input goes in at once.
  const float m = std::fmin(std::fabs(P8), 24.0f);
  const float d = std::fmax(m, 1.0f);
  const float g = gain_cellule(w.P[1], N);
  const int deplacements = static_cast<int>(m);
  const float entree = g * w.in(1) / d, retour = g * w.in(3) / d;
  for (int j = 0; j < deplacements; ++j) {
    // Forward moves spill the last cell into output 1; backward moves spill cell 3 into output 3;
    // each moved cell is multiplied by the per-cell gain.
    if (P8 > 0) {
      w.sortie_de(1, w.sortie_de(1) + w.s(K));
      for (int i = K; i >= 4; --i) w.s(i, g * w.s(i - 1));
      w.s(3, 0);
    } else {
      w.sortie_de(3, w.sortie_de(3) + w.s(3));
      for (int i = 4; i <= K; ++i) w.s(i - 1, g * w.s(i));
      w.s(K, 0);
    }
    if (j < deplacements - 1) {
      w.s(3, w.s(3) + entree);
      w.s(K, w.s(K) + retour);
    }
  }
  // A period of 0 leaves no time over (the remainder would be NaN).
  w.t = P0 > 0 ? std::fmod(w.t, P0) : 0.0f;
  // Set so that the evaluator's subtraction of T leaves exactly the clock remainder.
  w.cumule = w.t + w.T;
  w.s(3, sature(entree + w.s(3), P2));
  w.s(K, sature(retour + w.s(K), P2));
  float total = 0;
  for (int i = 3; i <= K; ++i) total += w.s(i);
  if (w.donne[4]) ecrit_cellules(w, 3, K, 3);
  // With the reset armed the ends give nothing; otherwise each saturated end output may be passed
  // to a linked conveyor.
  w.sortie_de(1, w.p7 ? 0.0f : sature(w.sortie_de(1), P2));
  passe_au_convoyeur(w, 3, 0, 1);
  w.sortie_de(3, w.p7 ? 0.0f : sature(w.sortie_de(3), P2));
  passe_au_convoyeur(w, 5, 2, 3);
  // Output 2 is the total load on the belt.
  w.sortie_de(2, total);
  w.premier_efface = 6;
}

void vis(travail_bloc& w) {
  const int N = cellules_ligne(w.P[3], cellules_vis);
  const float P0 = w.P[0], P2 = w.P[2];
  w.offset = false;
  if (run().mode_blocs & MODE_ANALYSE) w.t = std::fmin(w.t, (w.P[3] + 1) * P0);
  // Initialisation fills the feed cell 0 with P5.
  if (run().mode_blocs & MODE_INITIALISATION) w.s(0, w.P[5]);
  if (w.reset_maintenant) w.t = P0;
  const float g = gain_cellule(w.P[1], N);
  // With P8 > 0 the feed is the input spread over P8 time units: input · P0 / P8 per step.
  if (w.P[8] > 0) w.s(0, w.in(1) * P0 / w.P[8]);
  w.sortie_de(3, w.s(N));
  const float exces = w.s(N) - P2;
  // The part of the last cell above P2 is capped off output 3 and spread back over cells with
  // weight i / W, where W = N(N+1)/2 makes the weights sum to 1; e.g. N = 3 and an excess of 6 add
  // 1, 2 and 3 to cells 1, 2 and 3.
  if (exces > 0) {
    w.sortie_de(3, P2);
    const float W = static_cast<float>(N * (N + 1) / 2);
    for (int i = N; i >= 1; --i) w.s(i, g * w.s(i - 1) + static_cast<float>(i) * exces / W);
  } else {
    for (int i = N; i >= 1; --i) w.s(i, g * w.s(i - 1));
  }
  // One period is spent per call; cumule is then set so the evaluator leaves the remaining time.
  w.t -= P0;
  w.cumule = w.t + w.T;
  float total = 0;
  for (int i = 1; i <= N; ++i) total += w.s(i);
  w.sortie_de(2, total);
  if (w.donne[4]) ecrit_cellules(w, 1, N, 1);
  if (w.p7) w.sortie_de(3, 0);
  w.premier_efface = 6;
}

}  // namespace

bool equation_transport(travail_bloc& w) {
  switch (w.b->type()) {
    case B_CONVOYEUR: convoyeur(w); return true;
    case B_VIS: vis(w); return true;
    default: return false;
  }
}
