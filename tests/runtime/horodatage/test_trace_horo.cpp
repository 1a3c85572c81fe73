#include "runtime/horodatage/trace_horo.h"

#include <gtest/gtest.h>

#include "tests/runtime/fichier_test_hvs.h"

#include <map>
#include <random>
#include <set>
#include <utility>

namespace {


voie_hvs voie_visible(const char* symbole = "V") {
  voie_hvs v;
  v.symbole(symbole);
  v.visible(1);
  v.echelle(1.0f);
  return v;
}

// x = t / 10 + 50, y = 10 x (20 - v).
echelle_trace echelle_simple() {
  echelle_trace e;
  e.pas_temps = 100;
  e.px_temps = 10;
  e.px_valeur = 10;
  e.pas_valeur = 1;
  e.maximum = 20;
  e.largeur_axe = 240;
  e.hauteur_axe = 200;
  e.donnees = true;
  return e;
}

struct ligne_export_essai {
  int voie;
  int64_t temps;
  double valeur;
  bool force;
  bool operator==(const ligne_export_essai&) const = default;
};

struct sortie_essai : sortie_trace {
  std::map<int, std::vector<point_horo>> lignes;
  std::vector<std::pair<int, point_horo>> points, extremums;
  std::vector<point_horo> inflexions;
  std::vector<ligne_export_essai> rangees;
  void ligne(int voie, std::span<const point_horo> p) override { lignes[voie].assign(p.begin(), p.end()); }
  void point(int voie, int x, int y) override { points.push_back({voie, {x, y}}); }
  void extremum(int voie, int x, int y) override { extremums.push_back({voie, {x, y}}); }
  void inflexion(int, int x, int y, point_horo, point_horo) override { inflexions.push_back({x, y}); }
  void rangee(int voie, int64_t temps, double valeur, bool force) override {
    rangees.push_back({voie, temps, valeur, force});
  }
};

// The pixels of a path of horizontal and vertical segments, both ends included.
std::set<std::pair<int, int>> pixels(const std::vector<point_horo>& chemin) {
  std::set<std::pair<int, int>> p;
  for (size_t i = 0; i + 1 < chemin.size(); ++i) {
    const point_horo a = chemin[i], b = chemin[i + 1];
    for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
      for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) p.insert({x, y});
  }
  return p;
}

zoom_horo zoom_de(const std::vector<enreg_hvs>& e, uint32_t debut = 0) {
  return {debut, 2400, 0, static_cast<int32_t>(e.size())};
}

}  // namespace

// A day of noise on a narrow chart: the line keeps a few points per pixel column
// and covers exactly the pixels of the full stepped line.
TEST(TraceHoro, ManyRecordsPerColumnDrawTheSamePixelsFromAFewPoints) {
  std::mt19937 hasard(7);
  std::uniform_int_distribution<int> valeur(0, 20);
  std::vector<enreg_hvs> e;
  for (uint32_t t = 0; t < 2400; t += 1) e.push_back(enreg_essai(0, t, valeur(hasard)));
  const std::vector<voie_hvs> voies{voie_visible()};
  etat_trace etat;
  sortie_essai s;
  trace_courbes(e, voies, zoom_de(e), echelle_simple(), {}, etat, s);

  std::vector<point_horo> complet;
  for (const enreg_hvs& r : e) {
    const point_horo p{static_cast<int>(r.temps()) / 10 + 50, 10 * (20 - r.valeur())};
    if (!complet.empty()) complet.push_back({p.x, complet.back().y});
    complet.push_back(p);
  }
  ASSERT_EQ(s.lignes.size(), 1u);
  EXPECT_EQ(pixels(s.lignes[0]), pixels(complet));
  EXPECT_LE(s.lignes[0].size(), 5u * 241) << "at most a handful of points per column";
  EXPECT_EQ(s.rangees.size(), e.size()) << "every record still gives an export row";
}

// A triangle: the first point is only remembered, a step goes across then up or
// down, and each change of slope sign puts a mark between the two points.
TEST(TraceHoro, StepsAndExtrema) {
  const std::vector<enreg_hvs> e{enreg_essai(0, 0, 0), enreg_essai(0, 100, 10), enreg_essai(0, 200, 0), enreg_essai(0, 300, 10)};
  const std::vector<voie_hvs> voies{voie_visible()};
  options_trace o;
  o.extremas = 1;
  etat_trace etat;
  sortie_essai s;
  trace_courbes(e, voies, zoom_de(e), echelle_simple(), o, etat, s);
  EXPECT_EQ(s.lignes[0], (std::vector<point_horo>{{50, 200}, {60, 200}, {60, 100}, {70, 100}, {70, 200}, {80, 200},
                                                  {80, 100}}));
  using marque = std::pair<int, point_horo>;
  EXPECT_EQ(s.extremums, (std::vector<marque>{{0, {61, 146}}, {0, {71, 146}}}));

  o.extremas = 0;
  o.points_seuls = true;
  sortie_essai points;
  trace_courbes(e, voies, zoom_de(e), echelle_simple(), o, etat, points);
  EXPECT_TRUE(points.lignes.empty());
  EXPECT_EQ(points.points.size(), 3u) << "every point but the first";
  EXPECT_TRUE(points.extremums.empty());
}

// A channel that does not change is carried on to the time of the others, one
// record later.
TEST(TraceHoro, AQuietChannelIsCarriedAcrossToTheOthersTime) {
  const std::vector<enreg_hvs> e{enreg_essai(0, 0, 0), enreg_essai(1, 0, 5), enreg_essai(0, 500, 1), enreg_essai(0, 1000, 2)};
  const std::vector<voie_hvs> voies{voie_visible("A"), voie_visible("B")};
  etat_trace etat;
  sortie_essai s;
  trace_courbes(e, voies, zoom_de(e), echelle_simple(), {}, etat, s);
  EXPECT_EQ(s.lignes[1], (std::vector<point_horo>{{50, 150}, {100, 150}}));
  EXPECT_EQ(s.lignes[0], (std::vector<point_horo>{{50, 200}, {100, 200}, {100, 190}, {150, 190}, {150, 180}}));
}

// Export rows: times from the window start when real time is off, a row holding
// the old value just before a point that comes more than a second later, values
// after scale and thresholds, the forced mark; with mean values one row per group.
TEST(TraceHoro, ExportRowsAndMeanValues) {
  const std::vector<enreg_hvs> e{enreg_essai(0, 60000, 3), enreg_essai(0, 60250, 4, 1), enreg_essai(0, 62000, 40)};
  std::vector<voie_hvs> voies{voie_visible()};
  voies[0].echelle(2.0f);
  options_trace o;
  o.temps_reel = false;
  o.seuil_haut = 50;
  etat_trace etat;
  sortie_essai s;
  zoom_horo z{59000, 62400, 0, 3};
  echelle_trace ech = echelle_simple();
  ech.pas_temps = 1000;
  trace_courbes(e, voies, z, ech, o, etat, s);
  EXPECT_EQ(s.rangees, (std::vector<ligne_export_essai>{{0, 1000, 6, false}, {0, 1250, 8, true}, {0, 2999, 8, false},
                                            {0, 3000, 50, false}}));

  o.moyenne = 2;
  o.temps_reel = true;
  o.seuil_haut = 1000;
  sortie_essai m;
  trace_courbes(e, voies, z, ech, o, etat, m);
  EXPECT_EQ(m.rangees, (std::vector<ligne_export_essai>{{0, 60125, 7, true}})) << "the third record waits for its pair";
}

TEST(TraceHoro, PolynomialPointsOnTheChannelsScale) {
  echelle_trace e = echelle_simple();
  e.etendue = 2400;
  const float c[12] = {1, 2};  // y = 1 + 2 t (seconds)
  const auto p = points_polynome(c, 2.0f, e);
  ASSERT_EQ(p.size(), 24u);
  EXPECT_EQ(p[0], (point_horo{50, 179})) << "t = 1 ms: 1.002 x 2, 10 x (20 - 2.004) truncated";
  // t = 2001 ms: 1 + 4.002 = 5.002, scaled 10.004.
  EXPECT_EQ(p[20], (point_horo{250, static_cast<int>(10 * (20 - 10.004))}));
}
