// A day of 1,000,000 records of 10 channels, written by the recorder: reading the
// day file, and loading and drawing it in the chart window (offscreen, 1400 x 800).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "enregistrements/bloc_projet.h"
#include "platform/gui_post.h"
#include "runtime/fenetres/horodateur.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/horodatage/fichier_jour_horo.h"
#include "shell/journal/horloge.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// 10 channels over 100,000 cycles make the day's 1,000,000 records.
constexpr int voies = 10, cycles = 100000;

// Builds the day once. The recorder writes every cycle's ten channel values, each a random walk
// starting at 500. Then one INI line per channel names it for the chart. Finally the project is
// pointed at this object's block and folder.
struct jour_complet {
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / "dor_bench_horodateur";
  std::string chemin;
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};

  jour_complet() {
    static int argc = 1;
    static char nom[] = "bench_runtime";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: Qt's own statics go first.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    remplit_palette();
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    std::vector<variable_surveillee> liste;
    for (int v = 0; v < voies; ++v)
      liste.push_back({ENTIER, static_cast<uint8_t>(v), "VOIE" + std::to_string(v), 0, 0});
    enregistreur_hvs r({dossier.string(), "Bench.sim", 2, [] { return date_heure{2026, 3, 6, 14, 0, 0, 0, 0}; }});
    r.horodate_demarre(DEMARRAGE_RUN, liste);
    // A fixed seed gives the same values, and so the same file, on each process run.
    std::mt19937 hasard(3);
    std::uniform_int_distribution<int> pas(-3, 3);
    std::vector<int32_t> valeurs(voies, 500);
    for (int c = 0; c < cycles; ++c) {
      // The recorder's time is advanced by 800 before each cycle's ten writes.
      r.temps_hvs += 800;
      for (int v = 0; v < voies; ++v) r.horodate_enreg(static_cast<uint8_t>(v), valeurs[static_cast<size_t>(v)] += pas(hasard), 0);
      r.fin_cycle();
    }
    r.termine();
    chemin = r.chemin();
    // Runs the GUI tasks the recorder posted before the file is read.
    platform::run_posted();
    std::ofstream ini(dossier / "Bench.INI");
    for (int v = 0; v < voies; ++v) ini << "Chrono.Var=VOIE" << v << " 1.000 " << (v + 1) << "\n";

    projet().bloc = bloc.get();
    projet().dossier = dossier.string();
    projet().fichier = "Bench.sim";
    projet().nom = "BENCH.SIM";
    platform::SystemTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 14;
    fixe_horloge(t);
    enregistre_horodateur();
  }
};

// A function-local static, so the day is written once and shared by all three benchmarks. Its
// folder is never removed.
jour_complet& jour() {
  static jour_complet j;
  return j;
}

// The chart of the day, shown offscreen at 1400 x 800 and read at once.
std::unique_ptr<horodateur> chart() {
  jour();
  // taille_asynchrone is a static of the class, so it stays at INT64_MAX for every chart built
  // afterwards.
  horodateur::taille_asynchrone = INT64_MAX;
  auto h = std::make_unique<horodateur>(nullptr);
  h->resize(1400, 800);
  h->show();
  // Lets the events queued by show run before the chart is returned to be timed.
  QApplication::processEvents();
  return h;
}

void BM_LectureJour(benchmark::State& state) {
  const std::string chemin = jour().chemin;
  for (auto _ : state) {
    chargement_horo c = charge_fichier_horo(chemin);
    benchmark::DoNotOptimize(c.contenu.enregistrements.data());
  }
  // Each read counts 100,000 × 10 records plus one item per channel, 1,000,010 items in all.
  state.SetItemsProcessed(state.iterations() * (cycles * voies + voies));
}
BENCHMARK(BM_LectureJour)->Unit(benchmark::kMillisecond);

// What the user waits for: the day read, its channels filtered, scaled and drawn.
void BM_ChargeEtTraceJour(benchmark::State& state) {
  auto h = chart();
  for (auto _ : state) {
    h->recharge_jour(true);
    benchmark::DoNotOptimize(h->tampon().constBits());
  }
  state.counters["enregistrements"] = static_cast<double>(h->enregistrements.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(h->enregistrements.size()));
}
BENCHMARK(BM_ChargeEtTraceJour)->Unit(benchmark::kMillisecond);

// The chart is loaded once in chart(), so only the redraw of the same records is timed here.
void BM_TraceJour(benchmark::State& state) {
  auto h = chart();
  for (auto _ : state) {
    h->trace_horo();
    benchmark::DoNotOptimize(h->tampon().constBits());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(h->enregistrements.size()));
}
BENCHMARK(BM_TraceJour)->Unit(benchmark::kMillisecond);

}  // namespace
