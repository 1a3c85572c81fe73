#include "synoptic/fenetres/dessin_robot_lignes.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "synoptic/animation/etat_objet.h"
#include "synoptic/fenetres/icones_objets.h"
#include "tests/synoptic/fenetres/dessin_essai.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

struct pixel_attendu {
  int x, y;
  uint32_t couleur;
};

struct toile_robot : toile_essai {
  explicit toile_robot(bool edition = true) : toile_essai(240, 160, edition) { enregistre_dessin_robot_lignes(); }

  void verifie(std::initializer_list<pixel_attendu> pixels, const std::string& cas) const {
    for (const auto& a : pixels) EXPECT_EQ(px(a.x, a.y), a.couleur) << cas << " at (" << a.x << "," << a.y << ")";
  }
  // Some pixel of colour c in the rectangle [l, r] x [t, b].
  bool vu(uint32_t c, int l, int t, int r, int b) const { return compte(c, l, t, r + 1, b + 1) > 0; }
};

// Operand k a decimal constant.
void variable_entiere(objet_ima_dyn& o, int k, int32_t v) {
  o.variable(k).masque(2);
  o.variable(k).type(K_CONST_DEC);
  o.variable(k).valeur(v);
  o.variable(k).modificateur(0);
}

// The copy as the animation leaves it for the variables given.
objet_ima_dyn anime(objet_ima_dyn o, std::initializer_list<int32_t> variables) {
  int k = 0;
  for (int32_t v : variables) variable_entiere(o, k++, v);
  contexte_animation x;
  x.etat = static_cast<etat_run>(1);
  etat_objet(x, o);
  return o;
}

TEST(DessinRobotLignes, RobotArmFollowsItsAngles) {
  struct {
    float a1, a2;
    std::initializer_list<pixel_attendu> pixels;
    const char* cas;
  } cas[] = {
      // Second arm level: its edges 6 pixels above and below the axis y = 50.
      {0, 0, {{90, 44, noir}, {90, 56, noir}, {90, 50, blanc}, {50, 70, rouge}, {30, 95, rouge}}, "level"},
      // Second arm raised: nothing level to the right of the elbow any more.
      {0, 90, {{90, 44, blanc}, {90, 56, blanc}, {50, 70, rouge}}, "raised"},
  };
  for (const auto& c : cas) {
    toile_robot p;
    objet_ima_dyn o = objet_essai(1000, 0, 0, 100, 100);
    o.valeur_1(c.a1);
    o.valeur_2(c.a2);
    p.dessine(o);
    p.verifie(c.pixels, c.cas);
  }
  toile_robot p;
  objet_ima_dyn o = anime(objet_essai(1000, 0, 0, 100, 100), {0, 90, 0, 0});
  p.dessine(o);
  // Raised by the animation: the edges of the second arm run up from the elbow at x = 69 and 81.
  EXPECT_TRUE(p.vu(noir, 67, 35, 70, 35));
  EXPECT_TRUE(p.vu(noir, 79, 35, 82, 35));
  EXPECT_EQ(p.px(90, 44), blanc);
}

TEST(DessinRobotLignes, RobotWithCrossedCornersShowsTheForbiddenMark) {
  toile_robot p;
  objet_ima_dyn o = objet_essai(1000, 96, 0, 0, 96);
  o.valeur_1(0);
  o.valeur_2(0);
  p.dessine(o);
  const QImage icone = bitmap_objet("BMP_FORBIDDEN");
  for (int y = 0; y < 32; y += 3)
    for (int x = 0; x < 32; x += 3)
      EXPECT_EQ(p.px(3 * x + 1, 3 * y + 1), platform::to_colorref(icone.pixelColor(x, y))) << x << "," << y;

  // Mirrored both ways: drawn upside down, the base at the top.
  toile_robot m;
  objet_ima_dyn r = objet_essai(1000, 100, 100, 0, 0);
  r.valeur_1(0);
  r.valeur_2(0);
  m.dessine(r);
  m.verifie({{50, 30, rouge}, {50, 5, rouge}, {50, 95, blanc}}, "mirrored");
}

TEST(DessinRobotLignes, DistributorT1SwitchesSideways) {
  // 160 x 60: u = 20, t = 20; the animation shifts it by 160 x 7/16 - 2 x 1 = 68 when CMD_LEFT wins.
  struct {
    int32_t gauche, droite, decalage;
  } cas[] = {{0, 0, 0}, {1, 0, 68}, {0, 1, 0}};
  for (const auto& c : cas) {
    toile_robot p;
    objet_ima_dyn o = anime(objet_essai(1100, 0, 0, 160, 60), {c.gauche, c.droite, 0, 0});
    p.dessine(o);
    const int d = c.decalage;
    const std::string cas_vu = "shift " + std::to_string(d);
    p.verifie({{30 + d, 30, rouge},   // inside the left square
               {80 + d, 30, noir},    // the border of the squares
               {40 + d, 10, noir},    // the crossing path's top
               {60 + d, 50, noir},    // and its bottom
               {100 + d, 30, noir},   // the straight paths
               {120 + d, 30, noir},
               {15 + d, 55, rouge},   // the left control
               {15 + d, 30, blanc}},
              cas_vu);
  }
}

TEST(DessinRobotLignes, DistributorBitmapsShowTheirBandRecoloured) {
  for (int type : {1101, 1102, 1103}) {
    toile_robot p;
    p.page->etat.couleur_page = jaune;
    objet_ima_dyn o = objet_essai(type, 0, 0, 96, 39);
    p.dessine(o);
    const QImage bande = recolore_bitmap(bitmap_objet("BMP_DISTRIB_T" + std::to_string(type - 1099)), jaune, rouge, noir);
    bool fond_vu = false;
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 32; ++x) {
        const uint32_t c = p.px(3 * x + 1, 3 * y + 1);
        EXPECT_EQ(c, platform::to_colorref(bande.pixelColor(x, 9 + y))) << type << " " << x << "," << y;
        fond_vu |= c == rouge;
      }
    EXPECT_TRUE(fond_vu) << type;
    EXPECT_EQ(p.compte(blanc, 0, 0, 96, 39), 0) << type << ": white shows the page colour";
  }
  // The animation moves a DISTRIB_T2 by w x 11/32 per step of CMD_LEFT - CMD_RIGHT.
  toile_robot p;
  objet_ima_dyn o = anime(objet_essai(1101, 0, 0, 96, 39), {1, 0, 0, 0});
  EXPECT_EQ(o.xa(), 33);
  p.dessine(o);
  EXPECT_EQ(p.px(10, 20), blanc);
}

TEST(DessinRobotLignes, StraightLineMovedColouredOrHidden) {
  const uint32_t montree = 0x0080FF, nettoyee = 0x00C000;
  const uint32_t avant[2] = {programme().palette[12], programme().palette[3]};
  programme().palette[12] = montree;
  programme().palette[3] = nettoyee;
  {
    // Moved by (10, -5) as a whole, in palette colour 12.
    toile_robot p;
    objet_ima_dyn o = anime(objet_essai(1200, 10, 50, 110, 50), {0, 10, 5, 12, 3});
    p.dessine(o);
    p.verifie({{60, 45, montree}, {120, 45, montree}, {60, 50, blanc}}, "moved");
  }
  {
    // The ends follow the offsets by the animation type: B alone, A and B apart, A across and B both ways.
    struct {
      int32_t type, dx, dy;
      pixel_attendu a, b, milieu;
    } cas[] = {
        {1, 20, 30, {10, 50, montree}, {130, 20, montree}, {70, 35, montree}},
        {2, 10, 0, {20, 50, montree}, {100, 50, montree}, {15, 50, blanc}},
        {3, 10, 20, {20, 50, montree}, {120, 30, montree}, {70, 40, montree}},
    };
    for (const auto& c : cas) {
      toile_robot p;
      objet_ima_dyn o = anime(objet_essai(1200, 10, 50, 110, 50), {c.type, c.dx, c.dy, 12, 3});
      p.dessine(o);
      p.verifie({c.a, c.b, c.milieu}, "type " + std::to_string(c.type));
    }
  }
  {
    // A negative COLOR SHOWN hides it.
    toile_robot p;
    objet_ima_dyn o = anime(objet_essai(1200, 10, 50, 110, 50), {0, 0, 0, -1, 3});
    p.dessine(o);
    EXPECT_EQ(p.compte(blanc, 0, 0, 240, 160), 240 * 160);
  }
  {
    // Dashed: the gaps show the fill colour.
    toile_robot p;
    objet_ima_dyn o = anime(objet_essai(1200, 10, 50, 110, 50), {0, 0, 0, 12, 3});
    o.style_trait(1);
    p.dessine(o);
    EXPECT_GT(p.compte(montree, 10, 50, 111, 51), 20);
    EXPECT_GT(p.compte(nettoyee, 10, 50, 111, 51), 5);
  }
  programme().palette[12] = avant[0];
  programme().palette[3] = avant[1];
}

TEST(DessinRobotLignes, QuarterCirclesAndEllipse) {
  {
    toile_robot p;
    objet_ima_dyn pos = objet_essai(1202, 10, 60, 110, 60);
    p.dessine(pos);
    EXPECT_TRUE(p.vu(noir, 59, 78, 61, 81)) << "CPOS bulges down";
    EXPECT_FALSE(p.vu(noir, 55, 30, 65, 50));
  }
  {
    toile_robot p;
    objet_ima_dyn neg = objet_essai(1201, 10, 60, 110, 60);
    p.dessine(neg);
    EXPECT_TRUE(p.vu(noir, 59, 39, 61, 42)) << "CNEG bulges up";
    EXPECT_FALSE(p.vu(noir, 55, 70, 65, 90));
  }
  {
    toile_robot p;
    objet_ima_dyn point = objet_essai(1202, 30, 30, 30, 30);
    p.dessine(point);
    EXPECT_EQ(p.compte(noir, 0, 0, 240, 160), 1);
    EXPECT_EQ(p.px(30, 30), noir);
  }
  {
    toile_robot p;
    objet_ima_dyn plat = objet_essai(1203, 10, 30, 100, 30);
    p.dessine(plat);
    p.verifie({{50, 30, noir}, {100, 30, noir}}, "flat ellipse: a line and its end");
  }
  {
    // Centred at (10, 60): the upper right quarter, through (80, 24).
    toile_robot p;
    objet_ima_dyn e = objet_essai(1203, 10, 10, 110, 60);
    p.dessine(e);
    EXPECT_TRUE(p.vu(noir, 78, 22, 83, 27));
    EXPECT_EQ(p.px(30, 55), blanc);
    EXPECT_FALSE(p.vu(noir, 0, 61, 239, 159));
  }
}

objet_ima_dyn mesure(int xa, int ya, int xb, int yb, const char* libelle, float ratio) {
  objet_ima_dyn o = objet_essai(1204, xa, ya, xb, yb);
  o.libelle(platform::cp1252_to_utf16(libelle));
  o.texte(libelle);
  o.valeur_1(ratio);
  return o;
}

TEST(DessinRobotLignes, MeasureArrowsAndLength) {
  // Horizontal, 200 long and 30 high: arrow heads 15 long, the text box filled in the middle.
  struct {
    const char* libelle;
    float ratio;
    bool fleche_a, fleche_b, texte;
  } cas[] = {
      {"000.0", 0.5f, true, true, true},
      {"0000", 0.5f, true, true, true},
      {"-000.0-", 0.5f, false, false, true},
      {"000.0-", 0.5f, true, false, true},
      {"000.0", 0.0f, true, true, false},
  };
  for (const auto& c : cas) {
    toile_robot p;
    objet_ima_dyn o = mesure(10, 20, 210, 50, c.libelle, c.ratio);
    p.dessine(o);
    const std::string nom = std::string(c.libelle) + (c.texte ? "" : " without ratio");
    EXPECT_EQ(p.px(20, 33) == rouge, c.fleche_a) << nom;
    EXPECT_EQ(p.px(200, 33) == rouge, c.fleche_b) << nom;
    EXPECT_EQ(p.px(40, 35), noir) << nom;
    // The text box is filled with the object's brush, over the line.
    EXPECT_EQ(p.compte(rouge, 60, 20, 160, 50) > 300, c.texte) << nom << ": the text box";
    if (c.texte) {
      EXPECT_TRUE(p.vu(noir, 85, 22, 135, 48)) << nom << ": the text";
      EXPECT_EQ(o.etat(), 30) << nom;
    }
  }
  {
    // The integer format's text is one character narrower than the real one's.
    toile_robot a, b;
    objet_ima_dyn reel = mesure(10, 20, 210, 50, "000.0", 0.5f), entier = mesure(10, 20, 210, 50, "0000", 0.5f);
    a.dessine(reel);
    b.dessine(entier);
    EXPECT_GT(a.compte(rouge, 60, 21, 160, 22), b.compte(rouge, 60, 21, 160, 22));
  }
  {
    // Vertical: arrows across the top and bottom; the text drawn upwards in its box.
    toile_robot p;
    objet_ima_dyn o = mesure(20, 10, 50, 150, "000", 1.0f);
    p.dessine(o);
    p.verifie({{35, 20, rouge}, {35, 140, rouge}, {35, 40, noir}}, "vertical");
    EXPECT_GT(p.compte(rouge, 20, 50, 50, 110), 200);
    EXPECT_TRUE(p.vu(noir, 22, 60, 48, 100));
  }
  {
    // Animated: the ratio from a real variable, A moved 10 right and B 10 left.
    toile_robot p;
    objet_ima_dyn o = mesure(10, 20, 210, 50, "000.0", 0);
    variable_reelle(o, 0, 0.5f);
    variable_entiere(o, 1, 10);
    variable_entiere(o, 2, 0);
    variable_entiere(o, 3, -10);
    variable_entiere(o, 4, 0);
    contexte_animation x;
    etat_objet(x, o);
    EXPECT_FLOAT_EQ(o.valeur_1(), 0.5f);
    p.dessine(o);
    p.verifie({{30, 33, rouge}, {12, 35, blanc}, {190, 33, rouge}, {208, 35, blanc}}, "moved ends");
    EXPECT_GT(p.compte(rouge, 60, 20, 160, 50), 300);
  }
  {
    // A hidden line keeps its arrows.
    toile_robot p;
    objet_ima_dyn o = mesure(10, 20, 210, 50, "000.0", 0.0f);
    o.style_trait(5);
    p.dessine(o);
    p.verifie({{40, 35, blanc}, {20, 33, rouge}}, "hidden line");
  }
}

TEST(DessinRobotLignes, BezierCurveAndItsHandlesWhileEditing) {
  for (int etat : {0, 1}) {
    for (int poignees : {0, 1}) {
      toile_robot p(etat == 0);
      objet_ima_dyn o = objet_essai(1205, 10, 100, 110, 100);
      variable_entiere(o, 0, 0);
      variable_entiere(o, 1, -80);
      variable_entiere(o, 2, 0);
      variable_entiere(o, 3, -80);
      variable_entiere(o, 4, poignees);
      p.dessine(o);
      const std::string cas = "state " + std::to_string(etat) + " handles " + std::to_string(poignees);
      // Halfway along, the curve is 3/4 of the offset above the chord.
      EXPECT_TRUE(p.vu(noir, 58, 38, 62, 42)) << cas;
      EXPECT_FALSE(p.vu(noir, 40, 99, 80, 101)) << cas;
      // Handle marks: circles of radius 5 about (10, 60) and (110, 60).
      EXPECT_EQ(p.vu(noir, 13, 59, 14, 61), etat == 0 && poignees == 1) << cas;
      EXPECT_EQ(p.vu(noir, 104, 59, 105, 61), etat == 0 && poignees == 1) << cas;
    }
  }
}

}  // namespace
