// The literal language's speed: executing compiled numeric statements, and
// compiling a full page (1,615 characters).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "enregistrements/page_litterale.h"
#include "platform/gui_post.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/litteral/compile_page.h"
#include "runtime/litteral/litteral_execute.h"
#include "runtime/programmes/etat_programmes.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Test fixture that gives the literal runtime a project to work on. It points the open project at
// a zero-filled block it owns, names entries 21 to 24 of table 3 "A" to "D" (the names the
// statements use) and entry 1 of table 4 "R", then sets up the function table and the literal
// language.
struct projet_banc {
  // The block lives in this vector while projet() keeps only a raw pointer to it, so the
  // destructor clears that pointer before the vector is freed.
  std::vector<uint8_t> bloc = std::vector<uint8_t>(taille_bloc_projet, 0);
  projet_banc() {
    projet().bloc = bloc.data();
    tables_vers_projet();
    const char* noms[] = {"A", "B", "C", "D"};
    for (int k = 0; k < 4; ++k) fiche_projet(3, 21 + k).symbole(noms[k]);
    fiche_projet(4, 1).symbole("R");
    table_fonctions_init();
    litteral_installe();
  }
  ~projet_banc() {
    // Runs the work that was posted during the benchmark before the project is emptied, then
    // clears the variable tables and the block pointer.
    platform::run_posted();
    for (auto& t : projet().tables_variables) t = nullptr;
    projet().bloc = nullptr;
  }
  // Stores `texte` as literal page `p`, with the literal line code, directly in the project block.
  static void ecrit(int p, const std::string& texte) {
    page_litterale& s = page_litterale_bloc(projet().bloc, p);
    s.code(LIGNE_LITTERALE);
    s.texte(texte);
  }
};

// Numeric statements with two or three items each, as many as a page holds.
std::string page_numerique(int& instructions) {
  // Four statements in a cycle: one cycle of all four is 72 characters with the CRLF endings (19 +
  // 15 + 23 + 15).
  const char* lignes[] = {"A = B * 3 + C - 1\r\n", "D = A / 2 + B\r\n", "B = Abs ( C ; 1 ) + A\r\n",
                          "C = D % 7 * 2\r\n"};
  std::string texte;
  instructions = 0;
  // The loop has no end test of its own: it stops before the first statement that would take the
  // text past longueur_texte_max, so the page holds only whole statements and `instructions`
  // counts them.
  for (int k = 0;; ++k) {
    const std::string l = lignes[k % 4];
    if (texte.size() + l.size() > page_litterale::longueur_texte_max) break;
    texte += l;
    ++instructions;
  }
  return texte;
}

void BM_execution_numerique(benchmark::State& state) {
  projet_banc p;
  int instructions;
  projet_banc::ecrit(0, page_numerique(instructions));
  // Only a page that compiles to 1 is executed; any other result marks the benchmark as failed.
  if (compile_page_litterale(0) != 1) state.SkipWithError("page not compiled");
  projet().etat = etat_run::en_marche;
  run().cycle_programmes.tache_enregistree = true;
  programmes_prepare_run();  // as Run does: page kinds, requests cleared
  // Entry 23 is "C": it gets 5 before the first pass.
  fiche_projet(3, 23).courante(5);
  for (auto _ : state) {
    // The program position and line counter are reset before every call, so each iteration runs
    // the page from its first line.
    run().programmes.page_courante = 0;
    run().programmes.ligne_courante = 0;
    run().programmes.profondeur = 0;
    run().programmes.lignes_executees = 0;
    benchmark::DoNotOptimize(litteral_execute());
  }
  // Puts the project back in edit mode and unregisters the task before the fixture is destroyed.
  projet().etat = etat_run::edition;
  run().cycle_programmes.tache_enregistree = false;
  state.SetItemsProcessed(state.iterations() * instructions);
  state.counters["statements"] = instructions;
  // Seconds per 1000 statements (printed with its unit prefix: 40u is 40 microseconds).
  state.counters["per_1000"] = benchmark::Counter(static_cast<double>(state.iterations()) * instructions / 1000.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_execution_numerique);

void BM_compilation_page_pleine(benchmark::State& state) {
  projet_banc p;
  int instructions;
  std::string texte = "(* Full page *)\r\n";
  texte += page_numerique(instructions);
  texte.resize(page_litterale::longueur_texte_max - 20);
  texte = texte.substr(0, texte.rfind("\r\n") + 2);
  for (auto _ : state) {
    projet_banc::ecrit(0, texte);
    benchmark::DoNotOptimize(compile_page_litterale(0));
    state.PauseTiming();
    platform::run_posted();
    state.ResumeTiming();
  }
  state.counters["characters"] = static_cast<double>(texte.size());
}
BENCHMARK(BM_compilation_page_pleine)->Unit(benchmark::kMicrosecond);

}  // namespace
