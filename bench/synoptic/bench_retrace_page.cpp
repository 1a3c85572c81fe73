// Whole-page redraw of 128 objects, and one object redrawn with its neighbours,
// into a 1024 x 768 back buffer (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstring>
#include <memory>

#include "shell/projet/projet_ouvert.h"
#include "shell/palette.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/couleurs_pages.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/objets/copies_travail.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"

namespace {

// Creates the offscreen QApplication once, on the first call, and returns it; argc and argv are
// static because Qt keeps references to them.
QApplication& application() {
  static int argc = 1;
  static char nom[] = "bench_synoptic";
  static char* argv[] = {nom, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// The drawing function registered for type 100: a plain rectangle over the object's frame.
void rectangle(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
}

struct page_pleine {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::unique_ptr<rendu_page> rendu = std::make_unique<rendu_page>(nullptr);

  page_pleine() {
    application();
    remplit_palette();
    projet().bloc = bloc.get();
    projet().etat = etat_run::edition;
    couleurs_des_pages(projet().bloc).fond(0, 0xC0C0C0);
    // Half of the objects drawn as shapes with hatches and solid fills, half as
    // the placeholder bitmap of a type without a drawing.
    enregistre_dessin(100, 100, rectangle);
    for (int i = 0; i < objets_par_page; ++i) {
      objet_graphique& o = objet_bloc(projet().bloc, 0, i);
      std::memset(o.octets, 0, sizeof o.octets);
      // Odd indices get type 100, drawn by `rectangle`; even ones get type 999.
      o.type_objet(static_cast<int16_t>(i % 2 ? 100 : 999));
      // Objects are 80 wide on a 62-pixel column pitch, so each overlaps its horizontal
      // neighbours. For example object 70 is in column 6, row 4, at 377,365.
      const int x = (i % 16) * 62 + 5, y = (i / 16) * 90 + 5;
      o.xa(x);
      o.ya(y);
      o.xb(x + 80);
      o.yb(y + 70);
      o.epaisseur(1);
      // The fill style cycles through 0..7 across the objects.
      o.style_fond(static_cast<int16_t>(i % 8));
      o.couleur_trait(0x000080);
      o.couleur_fond(0x00FFFF);
      for (int k = 0; k < 5; ++k) o.variable(k).type(128);
    }
    rendu->etat.page = 0;
    rendu->geometrie.largeur_client = 1024;
    rendu->geometrie.hauteur_client = 768;
    prepare_surfaces(*rendu);
    // Loads page 0 into the renderer's state as it is in edit mode.
    charge_page_ima(rendu->etat, projet().bloc, false, etat_run::edition);
  }
  ~page_pleine() { projet().bloc = nullptr; }
};

void BM_retrace_page_128_objets(benchmark::State& state) {
  page_pleine p;
  for (auto _ : state) retrace_page(*p.rendu, true);
}
BENCHMARK(BM_retrace_page_128_objets)->Unit(benchmark::kMicrosecond);

void BM_retrace_objet_avec_voisins(benchmark::State& state) {
  page_pleine p;
  // One full redraw first, so the back buffer holds the whole page before single objects are
  // redrawn over it.
  retrace_page(*p.rendu, true);
  // With true, object 70 is redrawn together with the objects that overlap it;
  // BM_retrace_objet_seul passes false.
  for (auto _ : state) retrace_objet(*p.rendu, 70, true);
}
BENCHMARK(BM_retrace_objet_avec_voisins)->Unit(benchmark::kMicrosecond);

void BM_retrace_objet_seul(benchmark::State& state) {
  page_pleine p;
  retrace_page(*p.rendu, true);
  for (auto _ : state) retrace_objet(*p.rendu, 70, false);
}
BENCHMARK(BM_retrace_objet_seul)->Unit(benchmark::kMicrosecond);

}  // namespace
