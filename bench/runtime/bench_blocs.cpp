// One evaluation call of a full table of 16 blocks, every block due at each
// call: a sine and a square source, a PID and its first- and second-order plant,
// an integrator, a delay line of 28 cells, a moving average, a conveyor, a
// polynomial, logic, a multiplexer and a sub-page with its boundary blocks.
#include <benchmark/benchmark.h>

#include <vector>

#include "enregistrements/bloc_fonction.h"
#include "platform/bytes.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/blocs/liens_blocs.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"

namespace {

void constante(bloc_fonction& b, int n, float v) {
  operande& o = b.operande_bloc(n);
  o.masque(15);
  o.type(K_CONST_REEL);
  o.valeur(platform::float_bits(v));
  o.modificateur(0);
}

bloc_fonction& ajoute(int i, int16_t type, std::vector<float> P, int16_t page, int cellule) {
  bloc_fonction& b = bloc_fonction_bloc(projet().bloc, i);
  b.type(type);
  init_bloc_fonction(b, page, static_cast<uint8_t>(cellule));
  for (size_t n = 0; n < P.size(); ++n) constante(b, static_cast<int>(n), P[n]);
  return b;
}

void lie(int a, int sortie, int b, int entree) {
  bloc_fonction& A = bloc_fonction_bloc(projet().bloc, a);
  bloc_fonction& B = bloc_fonction_bloc(projet().bloc, b);
  A.lien(sortie, B.cellule());
  A.port_lie(sortie, static_cast<uint8_t>(entree));
  B.lien(entree, A.cellule());
  B.port_lie(entree, static_cast<uint8_t>(sortie));
}

void BM_seize_blocs(benchmark::State& state) {
  std::vector<uint8_t> bloc(taille_bloc_projet, 0);
  projet().bloc = bloc.data();
  tables_vers_projet();
  const float T = 0.01f;
  ajoute(0, 101, {T, 1, 10, 0, 2, 2}, 0, 4);        // sine
  ajoute(1, 100, {T, 0, 1, 0.5f, 1, 1}, 0, 5);      // square triangle
  ajoute(2, 307, {T, 2, 10, 1, 0.1f, 5}, 0, 6);     // PID
  ajoute(3, 300, {T, 1, 10, 1}, 0, 7);              // plant, first order
  ajoute(4, 301, {T, 1, 10, 0.5f, 0.7f}, 0, 8);     // second order
  ajoute(5, 200, {T, 1, 100}, 0, 9);                // integrator
  ajoute(6, 204, {T, 1, 100, 28, 0, 0}, 0, 10);     // delay
  ajoute(7, 209, {T, 1, 100, 28, 0, 0}, 0, 11);     // average
  constante(ajoute(8, 305, {T, 1, 100, 24, 0, 0}, 0, 12), 8, 1);  // conveyor
  bloc_fonction& p = ajoute(9, 304, {T, 1, 100, 0}, 0, 13);       // polynomial
  for (int n = 0; n < 4; ++n) {
    p.port(0, 1 + n, static_cast<float>(n));
    p.port(3, n, 0.5f);
  }
  ajoute(10, 400, {T, 1}, 0, 14);                   // OR
  ajoute(11, 502, {T, 1, 100, 0.5f}, 0, 15);        // multiplexer
  ajoute(12, 500, {T, 1, 100}, 0, 16);              // sub page
  ajoute(13, 199, {T}, 16, 0);
  ajoute(14, 202, {T, 2, 100}, 16, 4);
  ajoute(15, 699, {T}, 16, 28);
  lie(0, 3, 2, 0);
  lie(3, 3, 2, 1);
  lie(2, 3, 3, 0);
  lie(3, 4, 4, 0);
  lie(1, 3, 5, 0);
  lie(0, 4, 6, 0);
  lie(0, 5, 7, 0);
  lie(1, 4, 8, 0);
  lie(4, 3, 9, 0);
  lie(1, 5, 10, 0);
  lie(1, 5, 11, 0);
  lie(4, 4, 11, 1);
  lie(0, 4, 12, 0);
  lie(13, 3, 14, 0);
  lie(14, 3, 15, 0);
  const int n = nombre_blocs_table(projet().bloc);
  bloc_fonction* table = table_blocs_projet();
  liens_resout(table, n);
  blocs_init(table, n);
  // A block in fault would measure the journal: counted, expected 0.
  int lignes = 0;
  installe_temoin_journal([&lignes](const char*, const char*, int) { ++lignes; });
  for (auto _ : state) {
    blocs_calcule(table, n, T);
    benchmark::DoNotOptimize(table[15].port(3, 4));
  }
  installe_temoin_journal(nullptr);
  state.counters["journal"] = lignes;
  projet().bloc = nullptr;
}
BENCHMARK(BM_seize_blocs);

}  // namespace
