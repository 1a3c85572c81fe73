// Instruction lists on a page set that fills all 16 programs: page 0 calls pages
// 1 to 15, each of 16 lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "enregistrements/ligne_programme.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/programme_execute.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/run_en_cours.h"

namespace {

void operande_ligne(ligne_programme& l, int i, uint8_t masque, uint8_t type, int32_t valeur) {
  operande& o = l.operande_ligne(i);
  o.masque(masque);
  o.type(type);
  o.valeur(valeur);
  o.modificateur(0);
}

struct projet_banc {
  std::vector<uint8_t> bloc = std::vector<uint8_t>(taille_bloc_projet, 0);

  explicit projet_banc(uint8_t code) {
    projet().bloc = bloc.data();
    tables_vers_projet();
    table_fonctions_init();
    projet().etat = etat_run::en_marche;
    run().cycle_programmes.tache_enregistree = true;
    run().cycle_programmes.dt_cycle = 10;
    for (int p = 1; p < nombre_programmes; ++p) {
      ligne_programme& appel = ligne_bloc(projet().bloc, 0, p - 1);
      appel.code(LIGNE_EQUATION);
      // Nine contacts of type 10, value 1, then an output whose type is 21 to 28 for pages 1 to 8
      // and 39 to 45 for pages 9 to 15.
      for (int i = 0; i < 9; ++i) operande_ligne(appel, i, 1, 10, 1);
      operande_ligne(appel, 9, 16, static_cast<uint8_t>(p <= 8 ? 20 + p : 30 + p), 0);
      for (int n = 0; n < lignes_par_programme; ++n) {
        ligne_programme& l = ligne_bloc(projet().bloc, p, n);
        l.code(code);
        if (code == LIGNE_EQUATION) {
          // Two true contacts and a false one per branch: all nine are read.
          for (int i = 0; i < 9; ++i) operande_ligne(l, i, 1, 2, (i % 3 == 2) ? 31 : 20 + i % 3);
          // Each line writes bit 10 + n % 16, so the outputs repeat every 16 lines.
          operande_ligne(l, 9, 1, 2, 10 + n % 16);
        } else {
          operande_ligne(l, 0, 1, 10, 1);
          operande_ligne(l, 1, 0, 128, 0);
          operande_ligne(l, 2, 15, 3, 21 + n % 8);
          operande_ligne(l, 3, 15, 4, n % 8);
          for (int i = 4; i < 7; ++i) operande_ligne(l, i, 2, 128, 0);
          // Cycles the operator type through 50, 51 and 52 with n.
          operande_ligne(l, 7, 16, static_cast<uint8_t>(50 + n % 3), 0);  // +, -, *
          operande_ligne(l, 8, 1, 128, 0);
          operande_ligne(l, 9, 31, 4, 8 + n % 8);
        }
      }
    }
    // Sets B20 and B21 on. B31 stays at 0 from the zeroed block, so the third contact of each
    // branch is the false one.
    fiche_projet(BIT, 20).courante(1);
    fiche_projet(BIT, 21).courante(1);
    programmes_prepare_run();
  }
  ~projet_banc() {
    run().cycle_programmes.tache_enregistree = false;
    projet().bloc = nullptr;
  }
};

// With 16 programs, 15 pages are called.
constexpr double pages_appelees = nombre_programmes - 1;

void contacts_booleens(benchmark::State& state) {
  projet_banc banc(LIGNE_EQUATION);
  for (auto _ : state) {
    programme_execute(0);
    benchmark::ClobberMemory();
  }
  // Each called page counts 9 contacts per line plus the 9 of its calling line in page 0, and 9
  // more are added at the end. With 16 lines a page: 15 × (144 + 9) + 9 = 2304.
  const double contacts = pages_appelees * (lignes_par_programme * 9 + 9) + 9;
  // A stop request or any line count other than 256 means the pass was cut short, so its time is
  // not reported.
  if (run().programmes.demande_arret || run().programmes.lignes_executees != 256) state.SkipWithError("the pass did not run whole");
  // kIsIterationInvariantRate multiplies by the iterations and divides by the time. kInvert turns
  // the result into seconds per 1,000 contacts.
  state.counters["par_1000_contacts"] = benchmark::Counter(
      contacts / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(contacts_booleens);

// The same logic as a plain C++ function: for every line of pages 1 to 15, the
// three branches B20 and B21 and B31 into B10 + line, on the same records.
[[gnu::noinline]] void equations_natives(uint8_t* bits) {
  const auto b = [bits](int i) { return (bits[i * fiche_variable::taille + fiche_variable::COURANTE] & 1) != 0; };
  for (int p = 1; p < nombre_programmes; ++p)
    for (int n = 0; n < lignes_par_programme; ++n) {
      const bool v = (b(20) && b(21) && b(31)) || (b(20) && b(21) && b(31)) || (b(20) && b(21) && b(31));
      bits[(10 + n % 16) * fiche_variable::taille + fiche_variable::COURANTE] = v;
    }
}

// The interpreter's pass and the plain function's, by turns in one run: their
// times per 1,000 contacts and the ratio of the two.
void contacts_booleens_rapport(benchmark::State& state) {
  projet_banc banc(LIGNE_EQUATION);
  using horloge = std::chrono::steady_clock;
  // The BIT records lie end to end, so record i starts at i × fiche_variable::taille from here.
  uint8_t* bits = reinterpret_cast<uint8_t*>(&fiche_projet(BIT, 0));
  constexpr int passes = 200;
  horloge::duration interprete{}, natif{};
  for (auto _ : state) {
    const auto t0 = horloge::now();
    // Both passes run back to back in each iteration, so the machine's state at that moment weighs
    // on both.
    for (int i = 0; i < passes; ++i) programme_execute(0);
    const auto t1 = horloge::now();
    for (int i = 0; i < passes; ++i) {
      equations_natives(bits);
      benchmark::ClobberMemory();
    }
    const auto t2 = horloge::now();
    interprete += t1 - t0;
    natif += t2 - t1;
  }
  if (run().programmes.demande_arret || run().programmes.lignes_executees != 256) state.SkipWithError("the pass did not run whole");
  const double n = static_cast<double>(state.iterations()) * passes;
  const double contacts = pages_appelees * (lignes_par_programme * 9 + 9) + 9;
  // The plain function has no calling lines, so only 9 contacts per line are counted: 15 × 16 × 9
  // = 2160.
  const double contacts_natifs = pages_appelees * lignes_par_programme * 9;
  const double us_interprete = std::chrono::duration<double, std::micro>(interprete).count() / n / contacts * 1000.0;
  const double us_natif = std::chrono::duration<double, std::micro>(natif).count() / n / contacts_natifs * 1000.0;
  state.counters["interp_us_per_1000"] = us_interprete;
  state.counters["native_us_per_1000"] = us_natif;
  // A ratio of 4 means the interpreter takes four times as long per contact.
  state.counters["ratio"] = us_interprete / us_natif;
}
BENCHMARK(contacts_booleens_rapport);

void blocs_calcul(benchmark::State& state) {
  projet_banc banc(LIGNE_CALCUL);
  for (auto _ : state) {
    programme_execute(0);
    benchmark::ClobberMemory();
  }
  // With 16 lines a page, 15 × 16 = 240 calculation lines per pass.
  const double blocs = pages_appelees * lignes_par_programme;
  if (run().programmes.demande_arret || run().programmes.lignes_executees != 256) state.SkipWithError("the pass did not run whole");
  state.counters["par_1000_blocs"] = benchmark::Counter(
      blocs / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(blocs_calcul);

}  // namespace
