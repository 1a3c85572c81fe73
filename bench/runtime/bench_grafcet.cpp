// One GRAFCET evolution over eight full pages: on each page two loops of two
// steps, their links running through continuation cells down the whole page and
// single lines across 13 columns, every receptivity true, so that each
// evolution fires 16 transitions, deactivates 16 steps, activates 16 and enables 16.
#include <benchmark/benchmark.h>

#include <vector>

#include "enregistrements/case_grafcet.h"
#include "runtime/grafcet/evolution_grafcet.h"
#include "runtime/grafcet/index_etapes.h"
#include "runtime/grafcet/situation_initiale.h"
#include "runtime/grafcet/tables_grafcet.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/run_en_cours.h"

namespace {

void place(int p, int x, int y, uint8_t nature, uint8_t masque, uint8_t type, int32_t valeur) {
  case_grafcet& c = case_bloc(projet().bloc, p, x, y);
  c.nature(nature);
  c.variable().masque(masque);
  c.variable().type(type);
  c.variable().valeur(valeur);
  c.variable().modificateur(0);
}

// A single line on the upper edge of row y from column x1 to x2.
void ligne_haut(int p, int y, int x1, int x2) {
  for (int x = x1; x <= x2; ++x) {
    case_grafcet& c = case_bloc(projet().bloc, p, x, y);
    if (x > x1) c.lien_haut_g(LIEN_OU);
    if (x < x2) c.lien_haut_d(LIEN_OU);
    if (c.nature() == CASE_VIDE) c.nature(CASE_LIEE);
  }
}

// Step a at row 0, link down to its transition at row 9, step b at row 10, link
// down to its transition at row 18, jump back to a at row 19.
void boucle(int p, int x, int premiere, int a, int b) {
  place(p, x, 0, CASE_ETAPE_INITIALE, T_STEP, 5, a);
  for (int y = 1; y < 9; ++y) place(p, x, y, CASE_CONTINUATION, 0, K_VIDE, 0);
  place(p, x, 9, CASE_TRANSITION, T_BOOL, K_CONST_BIN, 1);
  ligne_haut(p, 9, premiere, premiere + 12);
  place(p, x, 10, CASE_ETAPE, T_STEP, 5, b);
  for (int y = 11; y < 18; ++y) place(p, x, y, CASE_CONTINUATION, 0, K_VIDE, 0);
  place(p, x, 18, CASE_TRANSITION, T_BOOL, K_CONST_BIN, 1);
  ligne_haut(p, 18, premiere, premiere + 12);
  place(p, x, 19, CASE_DESTINATION, T_STEP, 5, a);
}

void BM_evolution_huit_pages(benchmark::State& state) {
  std::vector<uint8_t> bloc(taille_bloc_projet, 0);
  projet().bloc = bloc.data();
  tables_vers_projet();
  projet().etat = etat_run::en_marche;
  for (int p = 0; p < nombre_pages_grafcet; ++p) {
    boucle(p, 6, 0, 4 * p, 4 * p + 1);
    boucle(p, 19, 13, 4 * p + 2, 4 * p + 3);
  }
  run().grafcet = tables_grafcet{};
  grafcet_index();
  grafcet_init();
  for (auto _ : state) benchmark::DoNotOptimize(grafcet_evolution());
  state.counters["actives"] = run().grafcet.nombre_actives;
  state.counters["validees"] = run().grafcet.nombre_validees;
  for (auto& t : projet().tables_variables) t = nullptr;
  projet().bloc = nullptr;
  projet().etat = etat_run::edition;
}
BENCHMARK(BM_evolution_huit_pages);

}  // namespace
