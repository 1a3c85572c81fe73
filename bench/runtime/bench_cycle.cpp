// The run cycle: the cost of one cycle of an application whose tables are all in
// use, and how late the run thread wakes at a 1 ms period.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "platform/gui_post.h"
#include "platform/sleep_until.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/controle_run.h"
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

// Lateness of the wake-up at each 1 ms deadline: median and 99th percentile in µs.
void BM_RetardReveil1ms(benchmark::State& state) {
  using horloge = std::chrono::steady_clock;
  std::vector<double> retards;
  for (auto _ : state) {
    retards.clear();
    for (int i = 0; i < 3000; ++i) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(horloge::now().time_since_epoch());
      const auto echeance = ms + std::chrono::milliseconds(1);
      platform::sleep_until_ms(static_cast<uint32_t>(echeance.count()));
      retards.push_back(std::chrono::duration<double, std::micro>(horloge::now().time_since_epoch() - echeance).count());
    }
  }
  std::sort(retards.begin(), retards.end());
  state.counters["median_us"] = retards[retards.size() / 2];
  state.counters["p99_us"] = retards[retards.size() * 99 / 100];
  state.counters["max_us"] = retards.back();
}
BENCHMARK(BM_RetardReveil1ms)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
