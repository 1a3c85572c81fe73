// One refresh cycle of a page of 128 animated objects into the page window's
// back buffer, by whole page and by zones, with every object changed or a few.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <numeric>
#include <vector>

#include "shell/projet/projet_ouvert.h"
#include "shell/palette.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/animation_page.h"
#include "synoptic/fenetres/dessin_panneau.h"
#include "synoptic/fenetres/rendu_page.h"
#include "enregistrements/objet_graphique.h"

namespace {

// Fixture that points the project at its own block and fills page 0 with 128 lamps. It copies them
// into the renderer's working copies, installs the animation and draws the page once in run mode.
struct banc {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::unique_ptr<rendu_page> rendu = std::make_unique<rendu_page>(nullptr);

  // 128 lamps of 50 x 40 in a grid, each animated by one of the 32 integers.
  banc() {
    projet().bloc = bloc.get();
    tables_vers_projet();
    remplit_palette();
    for (int i = 0; i < objets_par_page; ++i) {
      objet_graphique& o = objet_bloc(projet().bloc, 0, i);
      o = objet_graphique{};
      o.type_objet(400);
      o.options(1);
      // 16 columns 62 pixels apart and 8 rows 52 apart. The last row's bottom edge is 10 + 52*7 +
      // 40 = 414, inside the 440-pixel client height.
      o.xa(10 + 62 * (i % 16));
      o.ya(10 + 52 * (i / 16));
      o.xb(o.xa() + 50);
      o.yb(o.ya() + 40);
      o.epaisseur(1);
      o.style_fond(6);
      for (int k = 0; k < 5; ++k) {
        o.variable(k).type(K_VIDE);
        o.couleur(k, 0x202020u * static_cast<uint32_t>(k + 1));
      }
      // Only operand 0 animates the lamp: a BIT entry with the boolean mask, entry i % 32, so
      // objects 0 and 32 follow the same entry.
      o.variable(0).type(BIT);
      o.variable(0).masque(T_BOOL);
      o.variable(0).valeur(i % 32);
    }
    rendu->geometrie.largeur_client = 1024;
    rendu->geometrie.hauteur_client = 440;
    prepare_surfaces(*rendu);
    rendu->etat.page = 0;
    rendu->etat.nb_objets = objets_par_page;
    // The animation reads the renderer's working copies, so the objects written to the block must
    // be copied there too.
    for (int i = 0; i < objets_par_page; ++i)
      std::memcpy(rendu->etat.copies[i].octets, objet_bloc(projet().bloc, 0, i).octets, objet_graphique::taille);
    installe_animation_synoptique();
    enregistre_dessin_panneaux();
    // The project must be running before the first full redraw and the animation calls.
    projet().etat = etat_run::en_marche;
    retrace_page(*rendu, true);
  }
  ~banc() {
    projet().etat = etat_run::edition;
    projet().bloc = nullptr;
  }
};

void rafraichit(benchmark::State& state, bool page_entiere) {
  // The QApplication is static and is created on the first call only, so both benchmarks share it.
  static int argc = 1;
  static char nom[] = "bench";
  static char* argv[] = {nom, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  banc b;
  const int changes = static_cast<int>(state.range(0));
  // The indices 0..changes-1 of the objects passed as changed to each refresh.
  std::vector<int32_t> liste(static_cast<size_t>(changes));
  std::iota(liste.begin(), liste.end(), 0);
  int32_t valeur = 0;
  for (auto _ : state) {
    // The value flips between 0 and 1 on every iteration, so all 32 BIT entries change each pass.
    valeur ^= 1;
    for (int i = 0; i < 32; ++i) fiche_projet(BIT, i).courante(valeur);
    anime_page_ima(*b.rendu, liste, page_entiere);
  }
  state.SetItemsProcessed(state.iterations() * changes);
}

void BM_rafraichit_page(benchmark::State& state) { rafraichit(state, true); }
void BM_rafraichit_zones(benchmark::State& state) { rafraichit(state, false); }

BENCHMARK(BM_rafraichit_page)->Arg(128)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_rafraichit_zones)->Arg(128)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
