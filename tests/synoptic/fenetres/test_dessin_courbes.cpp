#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/dessin_courbes.h"

#include <gtest/gtest.h>

#include "runtime/affichage/tampons_tendance.h"
#include "tests/synoptic/fenetres/dessin_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// A real constant operand: its previous value is the constant too.
void constante(objet_ima_dyn& o, int k, float v) { variable_reelle(o, k, v); }

// A curve of 250 x 110 at the origin: plot from (50, 10) to (250, 110),
// 200 x 100, full scale 100 (one pixel per unit), red background.
objet_ima_dyn courbe(int type, float abscisse, float precedente) {
  objet_ima_dyn o = objet_essai(type, 0, 0, 250, 110);
  constante(o, 0, precedente);
  o.valeur_1(abscisse);
  o.valeur_2(100);
  o.options(1);
  return o;
}

struct Courbes : ::testing::Test {
  toile_essai p{260, 130};
  void SetUp() override {
    enregistre_dessin_courbes();
    courbes_page_entiere = false;
  }
  void TearDown() override {
    courbes_page_entiere = false;
    run().tampons_tendance.reset();
    liaisons_page_ima().heure_courbes = nullptr;
  }
  int rangee(uint32_t c, int y, int l = 51, int r = 249) const { return p.compte(c, l, y, r, y + 1); }
};

TEST_F(Courbes, TooSmallAPlotShowsTheForbiddenMark) {
  for (auto [type, w] : {std::pair{1400, 40}, std::pair{1404, 140}}) {
    toile_essai attendu{260, 130};
    objet_ima_dyn o = objet_essai(type, 0, 0, w, 100);
    dessine_bmp_objet(*attendu.page, attendu.dc, o, false, "BMP_FORBIDDEN");
    p.image.fill(Qt::white);
    p.dessine(o);
    for (int y = 0; y < 100; y += 7)
      for (int x = 0; x < w; x += 5) ASSERT_EQ(p.px(x, y), attendu.px(x, y)) << type << " at " << x << "," << y;
  }
}

TEST_F(Courbes, FrameAndGridsByType) {
  // CURVE_U: the plot and its baseline, nothing else.
  objet_ima_dyn o = courbe(1400, 0, 0);
  p.dessine(o);
  EXPECT_EQ(p.px(50, 10), noir);
  EXPECT_EQ(p.px(150, 60), rouge);
  EXPECT_EQ(p.px(20, 5), blanc);
  EXPECT_EQ(rangee(rouge, 90), 198);

  // CURVE_UG with full scale 100 over 100 pixels: value lines every 20 units.
  p.image.fill(Qt::white);
  o = courbe(1402, 0, 0);
  p.dessine(o);
  for (int y : {90, 70, 50, 30}) EXPECT_GT(rangee(noir, y), 80) << y;
  EXPECT_LT(rangee(noir, 80), 10);
  EXPECT_GT(p.compte(noir, 0, 80, 49, 95), 0);  // the label 20.00 left of the plot

  // CURVE_BG: the zero line in the middle and the grid mirrored below it.
  p.image.fill(Qt::white);
  o = courbe(1403, 0, 0);
  p.dessine(o);
  for (int y : {60, 35, 85}) EXPECT_GT(rangee(noir, y), 80) << y;

  // CURVE_PC "5/1": a 20-pixel time band in colour 1 and 5 divisions of 16 pixels.
  p.image.fill(Qt::white);
  o = objet_essai(1405, 0, 0, 200, 100);
  o.libelle(u"5/1");
  p.dessine(o);
  EXPECT_EQ(p.px(50, 95), vert);
  EXPECT_GT(p.compte(noir, 1, 64, 199, 65), 80);
  // "0": four divisions and no band.
  p.image.fill(Qt::white);
  o.libelle(u"0");
  p.dessine(o);
  EXPECT_EQ(p.px(50, 95), rouge);
  EXPECT_GT(p.compte(noir, 1, 75, 199, 76), 80);

  // CURVE_AUTO with an empty range draws its frame and does not hang.
  p.image.fill(Qt::white);
  o = courbe(1404, 0, 0);
  o.libelle(u"5/5");
  p.dessine(o);
  EXPECT_EQ(p.px(170, 60), rouge);
}

TEST_F(Courbes, WholePageRedrawReplaysTheTrendBuffer) {
  fiche_variable valeur{};
  run().tampons_tendance = std::make_unique<tampons_tendance_t>();
  tampon_tendance& t = run().tampons_tendance->tampons[0];
  t.page = 0;
  t.objet = 3;
  t.variables[1] = &valeur;
  // Samples at abscissas 0, 10 ... 40 with values 0, 20 ... 80; slot 5 is being filled.
  for (int i = 0; i < 5; ++i) {
    t.courbes[0][i] = 10 * i;
    t.courbes[1][i] = 20 * i;
  }
  t.index = 5;
  t.courbes[0][5] = 45;  // the sampler's mark in the slot being filled
  p.page->etat.page = 0;
  p.page->objet_courant = 3;
  projet().etat = etat_run::en_marche;
  courbes_page_entiere = true;

  objet_ima_dyn o = courbe(1400, 40, 40);
  p.dessine(o);
  // (60, 90) to (70, 70) passes through (65, 80); the slot being filled is left out.
  EXPECT_EQ(p.px(65, 80), bleu);
  EXPECT_EQ(p.compte(bleu, 91, 40, 100, 100), 0);

  // The buffer of another object is not this curve's.
  p.image.fill(Qt::white);
  p.page->objet_courant = 4;
  p.dessine(o);
  EXPECT_EQ(p.px(65, 80), rouge);
  EXPECT_EQ(p.px(50, 10), noir);

  // A copy of the page is known by its place, whatever the current object says.
  p.image.fill(Qt::white);
  p.page->etat.copies[3] = o;
  p.dessine(p.page->etat.copies[3]);
  EXPECT_EQ(p.px(65, 80), bleu);
  p.image.fill(Qt::white);
  p.page->etat.copies[4] = o;
  p.page->objet_courant = 3;
  p.dessine(p.page->etat.copies[4]);
  EXPECT_EQ(p.px(65, 80), rouge);
}

TEST_F(Courbes, EachRefreshAppendsOneSegment) {
  projet().etat = etat_run::en_marche;
  courbes_page_entiere = true;
  objet_ima_dyn o = courbe(1400, 40, 30);
  constante(o, 1, 50);
  p.dessine(o);
  courbes_page_entiere = false;
  p.dessine(o);
  // From (50 + 30, 60) to (50 + 40, 60), the end left out.
  EXPECT_EQ(p.px(85, 60), bleu);
  EXPECT_EQ(p.px(80, 60), bleu);
  EXPECT_EQ(p.px(90, 60), rouge);
  EXPECT_EQ(p.px(75, 60), rouge);

  // A curve whose options are 0 draws no segment.
  p.image.fill(Qt::white);
  courbes_page_entiere = true;
  o.options(0);
  p.dessine(o);
  courbes_page_entiere = false;
  p.dessine(o);
  EXPECT_EQ(p.px(85, 60), rouge);
}

TEST_F(Courbes, WrappedAbscissaScrollsThePlot) {
  projet().etat = etat_run::en_marche;
  objet_ima_dyn o = courbe(1400, 249, 248);
  constante(o, 1, 50);
  courbes_page_entiere = true;
  p.dessine(o);
  courbes_page_entiere = false;
  p.image.setPixelColor(170, 30, QColor(0, 255, 0));  // a mark on the plot
  // 249 to 250 folds to 199 and 150: the picture moves 50 pixels left.
  o = courbe(1400, 250, 249);
  constante(o, 1, 50);
  p.dessine(o);
  EXPECT_EQ(p.px(120, 30), vert);
  EXPECT_EQ(p.px(170, 30), rouge);
  // The segment from 149 to 150.
  EXPECT_EQ(p.px(50 + 149, 60), bleu);
  EXPECT_EQ(p.px(50 + 151, 60), rouge);
  EXPECT_EQ(p.px(50, 10), noir);
}

TEST_F(Courbes, AWipedPlotIsRebuiltWhileRunning) {
  projet().etat = etat_run::en_marche;
  objet_ima_dyn o = courbe(1400, 40, 30);
  p.dessine(o);  // white page: the frame is missing, it is drawn as on a whole redraw
  EXPECT_EQ(p.px(50, 10), noir);
  EXPECT_EQ(p.px(150, 60), rouge);
}


platform::SystemTime dix_heures() { return {2026, 12, 0, 13, 10, 0, 0, 0}; }

TEST_F(Courbes, AutoCurveNotMovedYetLabelsItsTimeGridFromTheTimeOfDay) {
  liaisons_page_ima().heure_courbes = dix_heures;
  projet().etat = etat_run::en_marche;
  courbes_page_entiere = true;
  struct {
    float base;
    const char* textes[3];
  } cas[] = {{1000, {"10:00:00", "10:01:40", "10:03:20"}},
             {5, {"10:00:00(000)", "10:00:00(500)", "10:00:01(000)"}}};
  for (const auto& c : cas) {
    // Plot from (50, 30): time labels at x 50, 150 and 250 ending on y 31.
    objet_ima_dyn o = objet_essai(1404, 0, 20, 260, 130);
    o.libelle(u"100/-100/4");
    o.valeur_2(c.base);
    p.image.fill(Qt::white);
    p.dessine(o);
    QImage attendu(p.image.size(), QImage::Format_RGB32);
    attendu.fill(Qt::white);
    platform::Dc dc(attendu);
    dc.select_font(platform::make_font("Arial", 14, 400));
    dc.set_bk_mode(platform::bk_transparent);
    dc.set_text_color(noir);
    dc.set_text_align(platform::ta_bottom | platform::ta_center);
    for (int i = 0; i < 3; ++i) dc.text_out(50 + 100 * i, 31, c.textes[i]);
    int differents = 0;
    for (int y = 20; y < 30; ++y)
      for (int x = 0; x < 260; ++x) differents += p.image.pixel(x, y) != attendu.pixel(x, y);
    EXPECT_EQ(differents, 0) << c.base;
  }
}

}  // namespace
