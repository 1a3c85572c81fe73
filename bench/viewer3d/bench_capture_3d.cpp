// One snapshot of the viewer as the simulator asks for it: the view drawn without
// the disks, cropped to its visible pixels and copied into the slot.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <vector>

#include "shared/fiche_3d.h"
#include "viewer3d/capture_3d.h"
#include "viewer3d/modele_3d.h"
#include "viewer3d/rasteriseur.h"
#include "viewer3d/scene_3d.h"

namespace {

// A sphere of `tranches` x `couches` quads: 2 x tranches x (couches - 1) triangles
// once the poles' degenerate halves are left out.
modele_3d sphere(int tranches, int couches) {
  maillage_3d m;
  m.materiau = materiau_defaut();
  for (int c = 0; c <= couches; ++c) {
    const double phi = std::numbers::pi * c / couches;
    for (int t = 0; t <= tranches; ++t) {
      const double theta = 2 * std::numbers::pi * t / tranches;
      const std::array<float, 3> p{float(std::sin(phi) * std::cos(theta)), float(std::cos(phi)),
                                   float(std::sin(phi) * std::sin(theta))};
      m.positions.push_back(p);
      m.normales.push_back(p);
    }
  }
  const auto indice = [&](int c, int t) { return uint32_t(c * (tranches + 1) + t); };
  for (int c = 0; c < couches; ++c)
    for (int t = 0; t < tranches; ++t) {
      if (c > 0) m.indices.insert(m.indices.end(), {indice(c, t), indice(c, t + 1), indice(c + 1, t)});
      if (c + 1 < couches) m.indices.insert(m.indices.end(), {indice(c, t + 1), indice(c + 1, t + 1), indice(c + 1, t)});
    }
  modele_3d modele;
  modele.maillages.push_back(std::move(m));
  normalise(modele);
  return modele;
}

void BM_Instantane10000Triangles(benchmark::State& state) {
  const modele_3d modele = sphere(100, 51);
  std::vector<uint8_t> octets(fiche_3d::taille);
  fiche_3d fiche{octets.data()};
  rasteriseur r;
  QImage vue(1024, 768, QImage::Format_ARGB32);
  vue_3d v;
  v.echelle = static_cast<float>(state.range(0)) / 100.0f;
  v.angles = {20, 30, 0};
  for (auto _ : state) {
    fiche.indicateurs(fiche_3d::vivant);
    rend_scene(modele, v, r, vue);
    const rect_capture rect = rect_visible(vue);
    benchmark::DoNotOptimize(depose_image(fiche, vue, rect, false));
  }
  state.counters["triangles"] = double(modele.triangles());
  state.counters["pixels"] = double(fiche.largeur()) * fiche.hauteur();
}
// Zoom 100 %, the default of a new 3D object, and 500 %, the viewer's own.
BENCHMARK(BM_Instantane10000Triangles)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
