// Records per second of the time-stamp recorder: 100 monitored variables that all
// change every cycle, one write to the day file per cycle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui_post.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"

// The real journal stays silent here: no project was opened, so its mutex does not exist.

namespace {

void BM_CentVariablesParCycle(benchmark::State& state) {
  remplit_palette();
  const auto dossier = std::filesystem::temp_directory_path() / "dor_bench_hvs";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  std::vector<variable_surveillee> liste;
  for (int i = 0; i < 100; ++i)
    liste.push_back({static_cast<uint8_t>(i / 32), static_cast<uint8_t>(i % 32), "V" + std::to_string(i), 0, 0});
  enregistreur_hvs r({dossier.string(), "Bench.sim", 2, [] { return date_heure{2026, 1, 4, 1, 12, 0, 0, 0}; }});
  r.horodate_demarre(DEMARRAGE_RUN, liste);
  int32_t valeur = 0;
  int cycles = 0;
  for (auto _ : state) {
    ++valeur;
    for (const variable_surveillee& v : liste) r.horodate_enreg(r.voie_de(v.type, v.index), valeur, 0);
    r.fin_cycle();
    r.temps_hvs += 10;
    if (++cycles == 20000) {  // keep the day file small: start a new one now and then
      state.PauseTiming();
      r.horodate_demarre(DEMARRAGE_RUN, liste);
      platform::run_posted();
      cycles = 0;
      state.ResumeTiming();
    }
  }
  r.termine();
  state.SetItemsProcessed(state.iterations() * 100);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_CentVariablesParCycle);

}  // namespace
