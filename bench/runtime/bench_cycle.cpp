// The run cycle: the cost of one cycle of an application whose tables are all in
// use, and how late the run thread wakes at a 1 ms period.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include <errno.h>
#include <time.h>

#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/gui_post.h"
#include "platform/priorities.h"
#include "platform/sleep_until.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/controle_run.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/tache_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/palette.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "shell/variables/variables_systeme.h"
#include "runtime/run/run_en_cours.h"

namespace {

class horloge_pas_fixe : public horloge_run {
 public:
  uint32_t t = 0;
  uint32_t lecture_ms() override { return t += 10; }
  void attend_lecture(uint32_t) override {}
};

void operande_ligne(ligne_programme& l, int i, uint8_t masque, uint8_t type, int32_t valeur, uint8_t modif = 0) {
  operande& o = l.operande_ligne(i);
  o.masque(masque);
  o.type(type);
  o.valeur(valeur);
  o.modificateur(modif);
}

// Every variable named, every line of the main program and of the "Grafcet" page an
// equation that inverts its output, 100 monitored variables (32 of them change
// every cycle) recorded.
void BM_CycleApplicationPleine(benchmark::State& state) {
  remplit_palette();
  std::vector<uint8_t> bloc(taille_bloc_projet, 0);
  projet().bloc = bloc.data();
  tables_vers_projet();
  noms_systeme(projet().bloc);
  table_fonctions_init();
  entete_projet& e = entete(projet().bloc);
  e.periode(10);
  e.horodatage(1);
  fiche_projet(ENTIER, 3).initiale(100);
  for (int type = 0; type < 7; ++type)
    for (int i = nb_systeme[type]; i < 32; ++i) fiche_projet(type, i).symbole("V" + std::to_string(type * 32 + i));
  platform::put_text(adresse_nom_programme(projet().bloc, 1), taille_nom_page, "Grafcet");
  for (int page : {0, 1})
    for (int n = 0; n < lignes_par_programme; ++n) {
      ligne_programme& l = ligne_bloc(projet().bloc, page, n);
      l.code(LIGNE_EQUATION);
      const uint8_t sortie = page == 0 ? SORTIE : BIT;
      operande_ligne(l, 0, 1, sortie, 5 + n, M_NEG);
      operande_ligne(l, 1, 1, K_CONST_BIN, 1);
      operande_ligne(l, 2, 1, K_CONST_BIN, 1);
      for (int i = 3; i < 9; ++i) operande_ligne(l, i, 1, K_CONST_BIN, 0);
      operande_ligne(l, 9, 1, sortie, 5 + n);
    }
  liste_surveillance& s = surveillance(projet().bloc);
  s.nombre(100);
  for (int i = 0; i < 100; ++i) {
    s.type(i, static_cast<uint8_t>(i / 32));
    s.index(i, static_cast<int16_t>(i % 32));
  }
  const auto dossier = std::filesystem::temp_directory_path() / "dor_bench_cycle";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  projet().dossier = dossier.string();
  projet().fichier = "Bench.SIM";

  horloge_pas_fixe horloge;
  installe_horloge(&horloge);
  run().attente_fin_ms = 0;
  run_pages_programmes();
  run_prepare(nullptr);
  run_enregistrements();
  projet().etat = etat_run::demarrage;
  tache_demarre();
  int cycles = 0;
  for (auto _ : state) {
    cycle_execute();
    if (++cycles == 20000) {
      state.PauseTiming();
      run_enregistrements();
      platform::run_posted();
      cycles = 0;
      state.ResumeTiming();
    }
  }
  projet().etat = etat_run::arret_demande;
  tache_termine();
  projet().etat = etat_run::edition;
  installe_horloge(nullptr);
  tables_run_raz();
  platform::run_posted();
  projet().bloc = nullptr;
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_CycleApplicationPleine);

// Lateness of the run thread's wake-ups at a 1 ms period, beside a bare
// clock_nanosleep loop with the timer slack the run thread obtained, both in
// this run and at the same time, so that a busy machine weighs on both alike.
// The run thread is the real one, started by Run on an application of one line;
// the time base's clock only notes how late each of its waits ends.
class horloge_retards : public horloge_run {
 public:
  explicit horloge_retards(size_t n) : valeurs(n) {}
  uint32_t lecture_ms() override { return platform::monotonic_ms(); }
  void attend_lecture(uint32_t echeance) override {
    // A deadline already past when the wait begins (the thread was held up in its
    // cycle) is no wake-up: only real sleeps are counted.
    const bool passee = static_cast<int32_t>(echeance - platform::monotonic_ms()) <= 0;
    platform::sleep_until_ms(echeance);
    const size_t i = nombre.load(std::memory_order_relaxed);
    if (passee || i == valeurs.size()) return;
    valeurs[i] = retard_us(echeance);
    nombre.store(i + 1, std::memory_order_release);
  }
  // From the instant the millisecond reading became `echeance` (32-bit, wrapping).
  static double retard_us(uint32_t echeance) {
    const auto maintenant = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant);
    const auto depasse = std::chrono::milliseconds(static_cast<int32_t>(static_cast<uint32_t>(ms.count()) - echeance));
    return std::chrono::duration<double, std::micro>(maintenant - (ms - depasse)).count();
  }
  std::vector<double> valeurs;
  std::atomic<size_t> nombre{0};
};

// The bare loop: a thread with the same slack sleeps to each next millisecond.
void reveils_reference(std::vector<double>& retards, size_t n, long marge_ns) {
    // The run thread's own request, when it made one.
    if (marge_ns > 0 && platform::set_min_timer_slack() != marge_ns) return;
  for (size_t i = 0; i < n; ++i) {
    struct timespec maintenant {};
    ::clock_gettime(CLOCK_MONOTONIC, &maintenant);
    const int64_t echeance_ns = (maintenant.tv_sec * 1000 + maintenant.tv_nsec / 1000000 + 1) * 1000000;
    struct timespec echeance {};
    echeance.tv_sec = static_cast<time_t>(echeance_ns / 1000000000);
    echeance.tv_nsec = static_cast<long>(echeance_ns % 1000000000);
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &echeance, nullptr) == EINTR) {
    }
    ::clock_gettime(CLOCK_MONOTONIC, &maintenant);
    const int64_t reveil_ns = maintenant.tv_sec * 1000000000LL + maintenant.tv_nsec;
    retards.push_back(static_cast<double>(reveil_ns - echeance_ns) / 1000.0);
  }
}

// The run thread and the bare loop side by side, so that the machine's load
// weighs on both at the same moments.
long reveils(std::vector<double>& run_us, std::vector<double>& reference_us, size_t n) {
  horloge_retards horloge(n);
  installe_horloge(&horloge);
  run_pages_programmes();
  run_prepare(nullptr);
  projet().etat = etat_run::demarrage;
  long marge = -1;
  if (run_lance()) {
    marge = fil_run_marge_ns();
    std::thread reference([&] { reveils_reference(reference_us, n, marge); });
    reference.join();
    while (horloge.nombre.load(std::memory_order_acquire) < n) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop_demande();
    stop_restaure();
  }
  projet().etat = etat_run::edition;
  installe_horloge(nullptr);
  run_us.insert(run_us.end(), horloge.valeurs.begin(), horloge.valeurs.begin() + static_cast<std::ptrdiff_t>(horloge.nombre.load()));
  return marge;
}

double centile(std::vector<double> v, int c) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * static_cast<size_t>(c) / 100)];
}

void BM_RetardReveil1ms(benchmark::State& state) {
  std::vector<uint8_t> bloc(taille_bloc_projet, 0);
  projet().bloc = bloc.data();
  tables_vers_projet();
  noms_systeme(projet().bloc);
  table_fonctions_init();
  entete(projet().bloc).periode(1);
  entete(projet().bloc).priorite(3);
  ligne_programme& l = ligne_bloc(projet().bloc, 0, 0);
  l.code(LIGNE_EQUATION);
  operande_ligne(l, 0, 1, BIT, 1);  // B10 follows the hundredths clock
  for (int i = 1; i < 9; ++i) operande_ligne(l, i, 1, K_CONST_BIN, i < 3 ? 1 : 0);
  operande_ligne(l, 9, 1, BIT, 10);
  ligne_bloc(projet().bloc, 0, 1).code(LIGNE_FIN);
  run().attente_fin_ms = 0;
  constexpr size_t par_tour = 1000, tours = 3;
  std::vector<double> run_us, reference_us;
  long marge = 0;
  for (auto _ : state)
    for (size_t t = 0; t < tours; ++t) marge = reveils(run_us, reference_us, par_tour);
  platform::run_posted();
  tables_run_raz();
  projet().bloc = nullptr;
  const double mediane_run = centile(run_us, 50), mediane_reference = centile(reference_us, 50);
  const double p99_run = centile(run_us, 99), p99_reference = centile(reference_us, 99);
  state.counters["run_median_us"] = mediane_run;
  state.counters["run_p99_us"] = p99_run;
  state.counters["ref_median_us"] = mediane_reference;
  state.counters["ref_p99_us"] = p99_reference;
  state.counters["median_ratio"] = mediane_reference > 0 ? mediane_run / mediane_reference : 0.0;
  state.counters["p99_ratio"] = p99_reference > 0 ? p99_run / p99_reference : 0.0;
  state.counters["p99_gap_us"] = p99_run - p99_reference;
  state.counters["slack_ns"] = static_cast<double>(marge);
}
BENCHMARK(BM_RetardReveil1ms)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
