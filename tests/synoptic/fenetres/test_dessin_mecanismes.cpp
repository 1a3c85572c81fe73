/*
 * Draws rotating bars, dials, conveyors, graphics layers, crank-rod sets and links on a 240 × 160
 * run canvas, and checks chosen pixels. Most cases go through dessine_cas. It builds each object
 * with objet_essai and sets valeur_1 and valeur_2. An optional rule may then change options or
 * operands, and finally the object is drawn and verified. A pixel expected as encre only has to
 * differ from the page's white. Thin conveyors, and shapes given 7, are compared against the
 * BMP_FORBIDDEN bitmap. Crank positions are compared with geometrie_bielle, and the knee joint
 * reads and writes a project integer.
 */
#include "synoptic/fenetres/dessin_mecanismes.h"

#include <gtest/gtest.h>

#include <limits>

#include "synoptic/animation/etat_objet.h"
#include "synoptic/dessin/geometrie_mecanismes.h"
#include "synoptic/rendu/prepare_objet.h"
#include "tests/shell/projet_essai.h"
#include "tests/synoptic/fenetres/dessin_essai.h"

namespace {

struct pixel_attendu {
  int x, y;
  uint32_t couleur;
};

struct toile_mecanismes : toile_essai {
  // A run canvas, not an edit canvas, with the mechanism routines registered.
  toile_mecanismes() : toile_essai(240, 160, false) { enregistre_dessin_mecanismes(); }
};

// Any colour but the page's: the small joints are mostly outline.
constexpr uint32_t encre = 0xFFFFFFFF;

// encre points must only differ from white; every other point must match exactly.
void verifie(const toile_essai& p, std::initializer_list<pixel_attendu> pixels, const std::string& cas) {
  for (const auto& a : pixels) {
    if (a.couleur == encre) EXPECT_NE(p.px(a.x, a.y), blanc) << cas << " at (" << a.x << "," << a.y << ")";
    else EXPECT_EQ(p.px(a.x, a.y), a.couleur) << cas << " at (" << a.x << "," << a.y << ")";
  }
}

// Operand k a decimal constant.
void variable_entiere(objet_ima_dyn& o, int k, int32_t v) {
  // Sets mask, type, value and modifier together, the same four fields the constant operands in
  // the tank tests receive.
  o.variable(k).masque(2);
  o.variable(k).type(K_CONST_DEC);
  o.variable(k).valeur(v);
  o.variable(k).modificateur(0);
}

struct cas_trace {
  int type, xa, ya, xb, yb;
  float v1, v2;
  std::initializer_list<pixel_attendu> pixels;
  const char* cas;
};

// A fresh canvas for each case; regle, when given, runs after both values are set and before
// drawing.
void dessine_cas(std::initializer_list<cas_trace> liste, void (*regle)(objet_ima_dyn&) = nullptr) {
  for (const auto& c : liste) {
    toile_mecanismes p;
    objet_ima_dyn o = objet_essai(c.type, c.xa, c.ya, c.xb, c.yb);
    o.valeur_1(c.v1);
    o.valeur_2(c.v2);
    if (regle) regle(o);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
  }
}

TEST(DessinMecanismes, TurningBarsAndDialsFollowTheirAngle) {
  // Bar 1300 in 20..120 × 20..80 turns about (70, 50): at 0 its ends reach x 20 and 120 on y 65
  // and its feet touch y 80 at 45 and 95; at 90 the feet are gone.
  dessine_cas({
      {1300, 20, 20, 120, 80, 0, 0, {{70, 50, noir}, {45, 80, noir}, {95, 80, noir}, {20, 65, noir}, {120, 65, noir}},
       "bar at 0"},
      {1300, 20, 20, 120, 80, 90, 0, {{70, 50, noir}, {45, 80, blanc}, {95, 80, blanc}}, "bar edge on"},
      {1300, 20, 20, 120, 80, 60, 0, {{45, 80, noir}, {30, 80, blanc}, {95, 65, noir}}, "bar at 60"},
      {1301, 20, 20, 120, 80, 0, 0, {{20, 70, noir}, {120, 50, noir}, {70, 70, blanc}}, "unequal bar"},
      {1302, 20, 20, 120, 100, 0, 0, {{100, 60, noir}, {40, 60, rouge}, {70, 40, rouge}}, "dial at 0"},
      {1302, 20, 20, 120, 100, 90, 0, {{70, 40, noir}, {100, 60, rouge}}, "dial at 90"},
      {1303, 20, 20, 120, 100, 0, 0, {{100, 60, noir}, {40, 60, noir}}, "dial with a whole diameter"},
  });
  // Border mode 1: no dial face.
  dessine_cas({{1302, 20, 20, 120, 100, 0, 0, {{100, 60, noir}, {40, 60, blanc}}, "no border"}},
              [](objet_ima_dyn& o) { variable_entiere(o, 3, 1); });
}

TEST(DessinMecanismes, ConveyorRollersBeltAndCleats) {
  // Belt from x 20 to 200 with roller diameter 20: the black at x 110 at angle 0 moves to x 70 and
  // 150 at angle 180.
  dessine_cas({
      {1304, 20, 20, 200, 40, 0, 20, {{100, 20, noir}, {100, 40, noir}, {110, 30, noir}, {25, 30, noir}, {70, 30, blanc}},
       "at 0"},
      {1304, 20, 20, 200, 40, 180, 20, {{70, 30, noir}, {150, 30, noir}, {110, 30, blanc}}, "at 180"},
      {1304, 20, 20, 200, 40, 90, 20, {{90, 30, noir}, {30, 25, noir}, {25, 30, rouge}}, "at 90"},
  });
}

TEST(DessinMecanismes, ThinConveyorAndUnknownShapeShowTheForbiddenMark) {
  toile_mecanismes reference;
  objet_ima_dyn r = objet_essai(1304, 20, 20, 84, 84);
  dessine_bmp_objet(*reference.page, reference.dc, r, false, "BMP_FORBIDDEN");
  // The reference must differ from a blank box, or matching it would prove nothing.
  ASSERT_NE(reference.compte(blanc, 20, 20, 84, 84), 64 * 64) << "the mark shows";

  // Each type, given diameter 3 and a 7 in operand 4, must reproduce the reference at three sample
  // points.
  for (int type : {1304, 1306, 1305}) {
    toile_mecanismes p;
    objet_ima_dyn o = objet_essai(type, 20, 20, 84, 84);
    o.valeur_2(3);
    variable_entiere(o, 4, 7);
    p.dessine(o);
    for (auto [x, y] : {std::pair{30, 30}, {52, 52}, {80, 40}})
      EXPECT_EQ(p.px(x, y), reference.px(x, y)) << type << " at " << x << "," << y;
  }
}

// The preparation gives the rollers the belt's width when it is 3 pixels or
// less, its height otherwise: a flat 200 x 3 belt is too thin to draw.
TEST(DessinMecanismes, ThePreparedRollerDiameterFollowsTheBeltsWidthOrHeight) {
  const struct {
    int w, h;
    float diametre;
    bool interdit;
  } cas[] = {{200, 3, 3, true}, {200, 20, 20, false}, {3, 80, 3, true}, {2, 2, 2, true}, {40, 30, 30, false}};
  for (const auto& c : cas) {
    toile_mecanismes p, reference;
    objet_ima_dyn o = objet_essai(1304, 20, 20, 20 + c.w, 20 + c.h);
    rect_zone z;
    // prepare_objet writes the diameter into valeur_2; the zone it also fills is not checked.
    prepare_objet(p.page->contexte(), o, z);
    EXPECT_EQ(o.valeur_2(), c.diametre) << c.w << "x" << c.h;
    p.dessine(o);
    objet_ima_dyn r = objet_essai(1304, 20, 20, 20 + c.w, 20 + c.h);
    dessine_bmp_objet(*reference.page, reference.dc, r, false, "BMP_FORBIDDEN");
    bool identiques = true;
    // Stops at the first differing pixel; identical pictures mean the forbidden mark was drawn.
    for (int y = 0; y < 160 && identiques; ++y)
      for (int x = 0; x < 240 && identiques; ++x) identiques = p.px(x, y) == reference.px(x, y);
    EXPECT_EQ(identiques, c.interdit) << c.w << "x" << c.h << ": the forbidden mark";
  }
}

TEST(DessinMecanismes, TiltingConveyorPivotAndProductLayers) {
  struct {
    float p1, p2;
    uint32_t couleur_2;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      {20, 80, bleu, {{80, 37, vert}, {80, 35, vert}, {170, 37, blanc}, {50, 37, blanc}}, "five layers thick"},
      {20, 80, blanc, {{80, 37, vert}, {80, 35, blanc}}, "colour 2 is the page: one layer"},
      {50, 50, bleu, {{80, 37, blanc}}, "no product"},
  };
  for (const auto& c : cas) {
    toile_mecanismes p;
    // Belt 20..200 × 40..60 with pivot (110, 50); options 1, angle 180 and diameter 20, while
    // operands 3 and 4 bound the product: 20 to 80, or 50 to 50 for none.
    objet_ima_dyn o = objet_essai(1306, 20, 40, 200, 60);
    o.options(1);
    o.valeur_1(180);
    o.valeur_2(20);
    o.centre_x(110);
    o.centre_y(50);
    o.couleur(1, c.couleur_2);
    variable_entiere(o, 3, static_cast<int32_t>(c.p1));
    variable_entiere(o, 4, static_cast<int32_t>(c.p2));
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
    // Checked in every case: belt edges at y 40 and 60, a roller at (70, 50) and the pivot marks
    // at (107, 50) and (104, 44).
    verifie(p, {{100, 40, noir}, {100, 60, noir}, {70, 50, noir}, {107, 50, noir}, {104, 44, rouge}}, c.cas);
  }
}

TEST(DessinMecanismes, ShapeOfTheGraphicsLayerTurns) {
  // Operand 4 picks the shape: 4 is a rectangle covering the corner (23, 23), 0 an ellipse that
  // leaves it white. With options 1, an angle of 45 turns the rectangle off that corner; without
  // options, or with a NaN angle, it stays put.
  dessine_cas({
      {1305, 20, 20, 100, 80, 0, 0, {{60, 50, rouge}, {23, 23, rouge}}, "rectangle"},
      {1305, 20, 20, 100, 80, 45, 0, {{60, 50, rouge}, {23, 23, blanc}}, "rectangle at 45"},
  }, [](objet_ima_dyn& o) {
    o.options(1);
    variable_entiere(o, 4, 4);
  });
  dessine_cas({{1305, 20, 20, 100, 80, 45, 0, {{23, 23, rouge}}, "a still shape does not turn"}},
              [](objet_ima_dyn& o) { variable_entiere(o, 4, 4); });
  dessine_cas({{1305, 20, 20, 100, 80, 0, 0, {{60, 50, rouge}, {23, 23, blanc}}, "ellipse"}},
              [](objet_ima_dyn& o) { variable_entiere(o, 4, 0); });
  dessine_cas({{1305, 20, 20, 100, 80, std::numeric_limits<float>::quiet_NaN(), 0, {{23, 23, rouge}}, "no angle"}},
              [](objet_ima_dyn& o) {
                o.options(1);
                variable_entiere(o, 4, 4);
              });
}

TEST(DessinMecanismes, CrankRodAndLinks) {
  // Box 20..220 × 20..80: the red slider stands at x 220 for 0, 183 for 90 and 160 for 180; links
  // 1351 and 1352 reduced to one point still draw it.
  dessine_cas({
      {1350, 20, 20, 220, 80, 0, 0, {{185, 50, noir}, {120, 35, rouge}, {220, 50, rouge}}, "crank at 0"},
      {1350, 20, 20, 220, 80, 90, 0, {{120, 30, noir}, {183, 50, rouge}, {205, 50, blanc}}, "crank at 90"},
      {1350, 20, 20, 220, 80, 180, 0, {{125, 50, noir}, {160, 50, rouge}, {200, 50, blanc}}, "crank at 180"},
      {1351, 20, 20, 100, 60, 0, 0, {{60, 40, noir}, {100, 60, noir}, {60, 30, blanc}}, "link"},
      {1351, 50, 50, 50, 50, 0, 0, {{50, 50, noir}}, "link on one point"},
      {1352, 50, 50, 50, 50, 0, 0, {{50, 50, noir}}, "curved link on one point"},
  });
  // The rod angle of the animation when the outputs are in use.
  dessine_cas({{1350, 20, 20, 220, 80, 0, 3.14159265f, {{80, 50, rouge}, {220, 50, blanc}}, "rod turned back"}},
              [](objet_ima_dyn& o) { o.mode(128); });

  toile_mecanismes p;
  // Curved link in 20..100: black pixels in 38..47 × 72..81 and none in 55..65 × 35..45 around the
  // chord's middle.
  objet_ima_dyn o = objet_essai(1352, 20, 20, 100, 100);
  p.dessine(o);
  EXPECT_GT(p.compte(noir, 38, 72, 47, 81), 0) << "the quarter circle bulges down-left";
  EXPECT_EQ(p.compte(noir, 55, 35, 65, 45), 0) << "not the chord";
}

// With its outputs in use the rod's angle comes from the animation, and the
// slider stands where the drawing alone would put it.
TEST(DessinMecanismes, CrankThroughTheAnimation) {
  for (int angle : {0, 90, 200, 300}) {
    toile_mecanismes p;
    objet_ima_dyn o = objet_essai(1350, 20, 20, 220, 80);
    o.options(1);
    o.mode(0x80);
    // The angle reaches the object only through etat_objet, because the mode bit 0x80 is set.
    variable_entiere(o, 0, angle);
    contexte_animation x;
    x.etat = static_cast<etat_run>(1);
    etat_objet(x, o);
    p.dessine(o);
    // Expected slider and crank-pin positions from geometrie_bielle with no rod angle given; both
    // must be red.
    const bielle_manivelle b = geometrie_bielle({20, 20, 220, 80}, angle, std::nullopt);
    EXPECT_EQ(p.px(b.coulisseau.x, b.coulisseau.y), rouge) << angle;
    EXPECT_EQ(p.px(b.maneton.x, b.maneton.y), rouge) << angle;
  }
}

// ProjetEssai supplies the project whose integer 3 holds the knee's length.
class DessinGenouillere : public ProjetEssai {};

TEST_F(DessinGenouillere, KneeLineOrTooShort) {
  struct {
    int32_t longueur;
    std::initializer_list<pixel_attendu> pixels;
    int32_t apres;
    const char* cas;
  } cas[] = {
      {60, {{48, 31, encre}, {35, 40, blanc}, {20, 20, encre}, {50, 60, encre}}, 60, "knee"},
      {-60, {{22, 49, encre}, {48, 31, blanc}}, -60, "knee the other way"},
      {50, {{35, 40, noir}, {48, 31, blanc}}, 50, "straight"},
      {40, {{40, 45, rouge}, {35, 40, blanc}}, 50, "too short: the length is written back"},
  };
  // Box 30 × 40 has a diagonal of 50: length 50 is straight, ±60 bends the knee either way, and 40
  // is shorter than the diagonal, so it is drawn red and raised to 50.
  for (const auto& c : cas) {
    toile_mecanismes p;
    objet_ima_dyn o = objet_essai(1353, 20, 20, 50, 60);
    o.variable(4) = op(2, ENTIER, 3);
    fiche_projet(ENTIER, 3).courante(c.longueur);
    p.dessine(o);
    verifie(p, c.pixels, c.cas);
    // The project integer after drawing: unchanged except in the too-short case.
    EXPECT_EQ(fiche_projet(ENTIER, 3).courante(), c.apres) << c.cas;
  }
}

}  // namespace
