// Reading and saving a full project: every table at its limit and a dictionary
// of 20 languages x 1,000 words.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/ligne_programme.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"

namespace {

// A project with every table at its limit. Every object of every synoptic page gets type 100, and
// entry 31 of each of the 7 variable tables is named "V". Every line of every program becomes an
// equation and every function block gets type 200. The dictionary is set to its most languages and
// words.
struct projet_plein {
  // The unique_ptr frees the block from alloue_bloc_projet with delete[].
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  dictionnaire dico;
  projet_plein() {
    remplit_nouveau_projet(bloc.get(), dico, 1);
    for (int p = 0; p < nombre_pages_synoptique; ++p)
      for (int i = 0; i < objets_par_page; ++i) objet_bloc(bloc.get(), p, i).type_objet(100);
    for (int k = 0; k < 7; ++k) variable_bloc(bloc.get(), k, 31).symbole("V");
    for (int p = 0; p < nombre_programmes; ++p)
      for (int j = 0; j < lignes_par_programme; ++j) ligne_bloc(bloc.get(), p, j).code(LIGNE_EQUATION);
    for (int b = 0; b < nombre_blocs_fonction; ++b) bloc_fonction_bloc(bloc.get(), b).type(200);
    dico.nombre_langues(dictionnaire::langues_max);
    dico.nombre_mots(dictionnaire::mots_max);
  }
};

void BM_image_sim(benchmark::State& state) {
  projet_plein p;
  for (auto _ : state) benchmark::DoNotOptimize(image_sim(p.bloc.get(), p.dico));
  // The size comes from one more image built after the loop, so that build is not timed.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(image_sim(p.bloc.get(), p.dico).size()));
}
BENCHMARK(BM_image_sim)->Unit(benchmark::kMicrosecond);

void BM_lit_image_sim(benchmark::State& state) {
  projet_plein p;
  std::vector<uint8_t> image = image_sim(p.bloc.get(), p.dico);
  // The image is read into a second project, so the source block and dictionary stay unchanged
  // between iterations.
  projet_plein cible;
  for (auto _ : state) benchmark::DoNotOptimize(lit_image_sim(image, cible.bloc.get(), cible.dico, nullptr));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(image.size()));
}
BENCHMARK(BM_lit_image_sim)->Unit(benchmark::kMicrosecond);

// On disk: Save (TMP copy, atomic write with flush, compare, backup) and the read.
struct sur_disque {
  projet_plein p;
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / "bench_fichier_sim";
  sur_disque() {
    // Clears whatever an earlier run left, so the folder starts empty.
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    projet().dossier = dossier.string();
    projet().fichier = "plein.sim";
    projet().nom = "PLEIN.SIM";
    projet().bloc = p.bloc.get();
    projet().dico = p.dico;
    // Replaces the save dialog: it always accepts, with plein.sim in the temporary folder, so the
    // new-project save below needs no user.
    liaisons_projet().dialogue_sauvegarde = [this](const std::string&, const std::string&) {
      return choix_fichier{true, projet().dossier + "/plein.sim", 0};
    };
    // The first save creates the file that BM_sauve_projet rewrites and BM_lit_projet reads.
    sauve_projet(SAUVER_NOUVEAU);
  }
  ~sur_disque() {
    // The pointer is cleared here, before the member `p` and its block are destroyed.
    projet().bloc = nullptr;
    std::filesystem::remove_all(dossier);
  }
};

void BM_sauve_projet(benchmark::State& state) {
  sur_disque d;
  for (auto _ : state) benchmark::DoNotOptimize(sauve_projet(SAUVER));
}
BENCHMARK(BM_sauve_projet)->Unit(benchmark::kMillisecond);

void BM_lit_projet(benchmark::State& state) {
  sur_disque d;
  for (auto _ : state) benchmark::DoNotOptimize(lit_projet(true));
}
BENCHMARK(BM_lit_projet)->Unit(benchmark::kMillisecond);

}  // namespace
