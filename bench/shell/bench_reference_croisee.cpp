// The cross-reference report of a full project: 224 named variables searched
// through 2,048 objects, 16 literal pages of 1,615 characters, the 4,160 GRAFCET
// cells and 16 blocks.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/page_litterale.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/rapport/reference_croisee.h"
#include "shell/variables/tables_variables.h"

namespace {

// Names all 32 entries of each of the 7 tables "Vk_i", 224 names. Each object on every page then
// gets five operands, and every program page gets a literal page that refers to V3 names.
void BM_rapport_xref_projet_plein(benchmark::State& state) {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  dictionnaire dico;
  remplit_nouveau_projet(bloc.get(), dico, 1);
  projet().bloc = bloc.get();
  tables_vers_projet();
  for (int k = 0; k < 7; ++k)
    for (int i = 0; i < 32; ++i) fiche_projet(k, i).symbole("V" + std::to_string(k) + "_" + std::to_string(i));
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    for (int i = 0; i < objets_par_page; ++i) {
      objet_graphique& o = objet_bloc(bloc.get(), p, i);
      // Zeroes the object first, so only the fields set below hold values.
      std::memset(o.octets, 0, sizeof o.octets);
      o.type_objet(100);
      for (int k = 0; k < 5; ++k) {
        // The operand types cycle through 0..4 and the values through 0..31. For example page 1,
        // object 2, operand 3 gets type (2+3)%5 = 0 and value (1+2*3)%32 = 7.
        o.variable(k).type(static_cast<uint8_t>((i + k) % 5));
        o.variable(k).valeur((p + i * k) % 32);
      }
    }
  std::string texte;
  // Lines are added while at least 20 characters remain below the limit; the first line is "V3_0 =
  // V3_1\r\n".
  for (int l = 0; texte.size() + 20 < page_litterale::longueur_texte_max; ++l)
    texte += "V3_" + std::to_string(l % 32) + " = V3_" + std::to_string((l + 1) % 32) + "\r\n";
  for (int p = 0; p < nombre_programmes; ++p) {
    page_litterale& s = page_litterale_bloc(bloc.get(), p);
    s.entete().commentaire(page_litterale::marque);
    s.code(LIGNE_LITTERALE);
    s.texte(texte);
  }
  std::string rapport;
  for (auto _ : state) {
    // Each iteration builds the whole report again; its size is kept for the counter.
    rapport = texte_rapport_xref(bloc.get(), "FULL.SIM");
    benchmark::DoNotOptimize(rapport.data());
  }
  state.counters["bytes"] = static_cast<double>(rapport.size());
  // Clears the block pointer and the variable tables before the block is freed at the end of the
  // function.
  projet().bloc = nullptr;
  for (auto& t : projet().tables_variables) t = nullptr;
}
BENCHMARK(BM_rapport_xref_projet_plein)->Unit(benchmark::kMillisecond);

}  // namespace
