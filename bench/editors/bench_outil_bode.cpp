// A whole Bode sweep of a first-order lag (gain 1, Ta 1 s) from 0.1 to 10 rad/s,
// 10 points per decade, 360 samples a period, settled to a mean change of
// 0.0005: the 17 frequencies, their journal lines and the evaluator's calls.
#include <benchmark/benchmark.h>

#include <vector>

#include "editors/fonctions/outil_bode.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/bloc_projet.h"
#include "platform/bytes.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/blocs/travail_bloc.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"

namespace {

// Writes block i of the project block with the given type, page 0 and cell. Parameter n becomes
// operand n as a real constant. P is taken by value, so braced lists can be passed.
bloc_fonction& ajoute(int i, int16_t type, std::vector<float> P, int cellule) {
  bloc_fonction& b = bloc_fonction_bloc(projet().bloc, i);
  b.type(type);
  init_bloc_fonction(b, 0, static_cast<uint8_t>(cellule));
  for (size_t n = 0; n < P.size(); ++n) {
    operande& o = b.operande_bloc(static_cast<int>(n));
    o.type(K_CONST_REEL);
    o.valeur(platform::float_bits(P[n]));
  }
  return b;
}

// Records the link at both ends. Output sortie of a notes b's cell and input number, and input
// entree of b notes a's cell and output number.
void lie(bloc_fonction& a, int sortie, bloc_fonction& b, int entree) {
  a.lien(sortie, b.cellule());
  a.port_lie(sortie, static_cast<uint8_t>(entree));
  b.lien(entree, a.cellule());
  b.port_lie(entree, static_cast<uint8_t>(sortie));
}

// The generator feeds the Bode block's input 0 directly and the lag's input through output 4. The
// lag's output 3 goes to Bode input 1. Parameters and the plan are read once outside the loop.
// Each iteration builds a fresh sweep over the three blocks, with 0 and 2 as the generator and
// Bode indices, and runs it to its end. kAvgIterations divides the measurement count by the
// iterations, giving frequencies per sweep. projet().bloc is reset before the local vector is
// freed.
void BM_balayage_premier_ordre(benchmark::State& state) {
  std::vector<uint8_t> bloc(taille_bloc_projet, 0);
  projet().bloc = bloc.data();
  tables_vers_projet();
  bloc_fonction& g = ajoute(0, B_PULSATIONS, {360, 20, 0.1f, 10, 10, 1}, 4);
  bloc_fonction& s = ajoute(1, B_ORDRE_1, {0.1f, 1, 1e4f, 1}, 8);
  bloc_fonction& b = ajoute(2, B_BODE, {100, 0.0005f, 10, -100, 20, -40}, 12);
  lie(g, 3, b, 0);
  lie(g, 4, s, 0);
  lie(s, 3, b, 1);
  bloc_fonction* table = &bloc_fonction_bloc(projet().bloc, 0);
  liens_resout(table, 3);
  const parametres_bode p = lit_parametres_bode(table[0], table[2]);
  const plan_bode plan = planifie_bode(p);
  int mesures = 0;
  for (auto _ : state) {
    balayage_bode balayage(table, 3, 0, 2, p, plan.axes, false);
    balayage.sur_mesure = [&](const mesure_bode&) { ++mesures; };
    balayage.termine();
  }
  state.counters["frequences"] = benchmark::Counter(static_cast<double>(mesures), benchmark::Counter::kAvgIterations);
  projet().bloc = nullptr;
}
BENCHMARK(BM_balayage_premier_ordre)->Unit(benchmark::kMillisecond);

}  // namespace
