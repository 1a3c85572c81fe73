// One object far larger than the page (80,000 x 60,000 pixels) drawn into a
// 1024 x 768 back buffer: the cost must follow the page, not the object.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <mutex>

#include "enregistrements/objet_ima_dyn.h"
#include "enregistrements/operande.h"
#include "enregistrements/types_objets.h"
#include "platform/bytes.h"
#include "platform/qt/dc.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/dessin_courbes.h"
#include "synoptic/fenetres/dessin_panneau.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/rendu_page.h"

namespace {

// Creates the QApplication only if none exists. The offscreen platform is chosen before it is
// created, so no display is needed. argc and argv are static because Qt keeps references to them.
void application_dessin() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char nom[] = "bench_synoptic";
  static char* argv[] = {nom, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

// A page renderer drawing into a 1024 x 768 white image. It shares its recursive lock with the
// graphics setup, whose edit-state callback always answers true.
struct page_enorme {
  std::recursive_timed_mutex verrou;
  std::unique_ptr<rendu_page> page = std::make_unique<rendu_page>(&verrou);
  QImage image{1024, 768, QImage::Format_RGB32};
  platform::Dc dc{image};

  page_enorme() {
    application_dessin();
    remplit_palette();
    image.fill(Qt::white);
    page->etat.couleur_page = 0xFFFFFF;
    platform::Graphics::Setup s;
    s.back_buffer = &image;
    s.lock = &verrou;
    s.edit_state = [] { return true; };
    page->graphique.start(s);
    // Registers the drawing functions for panels and curves, so dessine_objet has a function for
    // the bar graph and curve types.
    enregistre_dessin_panneaux();
    enregistre_dessin_courbes();
    projet().etat = etat_run::edition;
  }
  ~page_enorme() { page->graphique.end(); }

  // Centred on the page, 80,000 x 60,000.
  static objet_ima_dyn objet(int type) {
    objet_ima_dyn o{};
    o.type_objet(static_cast<int16_t>(type));
    // The corners are -39488,-29616 and 40512,30384: 80,000 x 60,000 around 512,384, the middle of
    // the 1024 x 768 image.
    o.xa(-40000 + 512), o.ya(-30000 + 384), o.xb(40000 + 512), o.yb(30000 + 384);
    o.epaisseur(1);
    o.style_fond(6);
    o.couleur_fond(0x0000FF);
    o.couleur_trait(0);
    // `%` binds tighter than `<<`, so the colours alternate between 0x00FF00 (even k) and 0x01FE00
    // (odd k).
    for (int k = 0; k < 5; ++k) o.couleur(k, 0x00FF00u << k % 2);
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    o.valeur_1(50);
    o.valeur_2(100);
    o.options(1);
    return o;
  }
};

void BM_dessin_enorme(benchmark::State& state) {
  page_enorme p;
  const int type = static_cast<int>(state.range(0));
  objet_ima_dyn o = page_enorme::objet(type);
  if (type == OBJ_BARGRAPHE) o.valeur_2(4096);  // the most segments a bar graph draws
  for (auto _ : state) {
    // dessine_objet takes the object by non-const reference, so each iteration draws a fresh copy
    // of the same starting object.
    objet_ima_dyn copie = o;
    dessine_objet(*p.page, p.dc, copie, 0);
  }
}
BENCHMARK(BM_dessin_enorme)
    ->Arg(OBJ_BARGRAPHE)
    ->Arg(OBJ_CURVE_UG)
    ->Arg(OBJ_CURVE_BG)
    ->Arg(OBJ_CURVE_AUTO)
    ->Unit(benchmark::kMillisecond);

}  // namespace
