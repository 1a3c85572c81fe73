/*
 * Tests the drawing of process equipment: valves, pumps, pipes, a surface, motors and actuators.
 * Each case draws one object on a fresh `toile_vannes`, whose constructor registers the equipment
 * drawings, and then checks single pixels, black-ink counts or the rows holding ink. `essaie` runs
 * a table of cases. It sets the page colour, builds the object with its fill, lets an optional
 * `regle` set a run-time value, draws, and checks. The last test draws every type together and
 * saves the page as a PNG.
 */
#include "synoptic/fenetres/dessin_vannes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/text_codec.h"
#include "tests/synoptic/fenetres/dessin_essai.h"

namespace {

// One pixel to check and the colour it must have after drawing.
struct pixel_attendu {
  int x, y;
  uint32_t couleur;
};

// The page of the drawing tests with the process equipment registered too.
struct toile_vannes : toile_essai {
  // Registering in the constructor means every page built by these tests can draw the equipment
  // types.
  explicit toile_vannes(int w = 240, int h = 160) : toile_essai(w, h) { enregistre_dessin_vannes(); }
};

// Each mismatch is reported with the case name and coordinates, and checking continues through the
// rest of the pixels.
void verifie(const toile_essai& p, std::initializer_list<pixel_attendu> pixels, const std::string& cas) {
  for (const auto& a : pixels)
    EXPECT_EQ(p.px(a.x, a.y), a.couleur) << cas << " at (" << a.x << "," << a.y << ")";
}

// The label is set in both fields, as UTF-16 from CP1252 and as raw text.
void libelle(objet_ima_dyn& o, const char* texte) {
  o.libelle(platform::cp1252_to_utf16(texte));
  o.texte(texte);
}

// Rows [haut, bas] holding ink of colour c in the rectangle, or -1, -1.
std::pair<int, int> lignes_encre(const toile_essai& p, uint32_t c, int l, int t, int r, int b) {
  // Each row is counted as a 1-pixel strip. Only the first and last rows holding ink are kept, so
  // gaps between them go unnoticed.
  int haut = -1, bas = -1;
  for (int y = t; y < b; ++y)
    if (p.compte(c, l, y, r, y + 1) > 0) {
      if (haut < 0) haut = y;
      bas = y;
    }
  return {haut, bas};
}

// One drawing of a table: the object, its fill colour (the state the animation
// left) and the run-time value that `regle` puts in the copy.
struct cas_dessin {
  int type, xa, ya, xb, yb;
  uint32_t fond;
  float valeur;
  std::initializer_list<pixel_attendu> pixels;
  const char* nom;
};

// The array size is a template parameter so the fixed-size case tables can be passed as they are.
// `regle` runs after `objet_essai`, so it can override what that call set. The page colour is set
// before drawing because some parts are drawn in it.
template <size_t N>
void essaie(const cas_dessin (&cas)[N], void (*regle)(objet_ima_dyn&, float) = nullptr, uint32_t page = blanc) {
  for (const cas_dessin& c : cas) {
    toile_vannes p;
    p.page->etat.couleur_page = page;
    objet_ima_dyn o = objet_essai(c.type, c.xa, c.ya, c.xb, c.yb, c.fond);
    if (regle) regle(o, c.valeur);
    p.dessine(o);
    verifie(p, c.pixels, c.nom);
  }
}

// Swapping xa and xb mirrors the object, yet the expected pixels match the unmirrored head.
TEST(DessinVannes, TwoWayValvesFillTheirTrianglesAndHead) {
  const cas_dessin cas[] = {
      {100, 0, 0, 60, 40, rouge, 0, {{5, 20, rouge}, {55, 20, rouge}, {30, 5, blanc}, {30, 35, blanc}}, "H closed"},
      {100, 0, 0, 60, 40, vert, 0, {{5, 20, vert}, {55, 20, vert}}, "H opened"},
      // Head: the upper half of the ellipse (20,0)-(40,30), stem down to the centre.
      {101, 0, 0, 60, 60, rouge, 0, {{30, 5, rouge}, {30, 22, noir}, {25, 22, blanc}}, "H with head"},
      {101, 60, 0, 0, 60, jaune, 0, {{30, 5, jaune}, {30, 22, noir}, {25, 22, blanc}}, "H with head, mirrored"},
      {102, 0, 0, 60, 60, rouge, 0, {{30, 5, rouge}, {30, 55, rouge}, {5, 30, blanc}, {55, 30, blanc}}, "V"},
      {102, 0, 0, 60, 60, cyan, 0, {{30, 5, cyan}, {30, 55, cyan}}, "V, other state"},
      // Head: the right half of the ellipse (30,20)-(60,40), stem from the centre.
      {103, 0, 0, 60, 60, bleu, 0, {{52, 30, bleu}, {38, 27, blanc}, {38, 30, noir}}, "V with head"},
      {103, 60, 0, 0, 60, rouge, 0, {{8, 30, rouge}, {22, 27, blanc}, {22, 30, noir}}, "V with head, mirrored"},
  };
  essaie(cas);
}

// `valeur_2` is the opening: 0 is closed, 4 is open and 2 is half. A negative value is expected to
// draw like open. Giving ya greater than yb turns the valve upside down.
TEST(DessinVannes, ThreeWayValvesColourTheirPortsByOpening) {
  // Colours 1..5: vert, bleu, jaune, cyan, gris; the fill rouge.
  const cas_dessin cas[] = {
      {104, 0, 0, 60, 60, rouge, 0, {{3, 25, gris}, {3, 40, rouge}, {57, 40, vert}, {30, 15, gris}}, "H closed"},
      {104, 0, 0, 60, 60, rouge, 2, {{3, 25, gris}, {3, 40, rouge}, {57, 40, jaune}, {30, 15, jaune}}, "H half, not animated"},
      {104, 0, 0, 60, 60, rouge, 4, {{57, 40, gris}, {30, 15, vert}}, "H open"},
      {104, 0, 0, 60, 60, rouge, -1, {{57, 40, gris}, {30, 15, vert}}, "H negative state"},
      {104, 0, 60, 60, 0, rouge, 2, {{3, 35, gris}, {3, 20, rouge}, {30, 45, jaune}}, "H upside down: inset inside"},
      {105, 0, 0, 60, 60, rouge, 0, {{5, 2, gris}, {20, 3, rouge}, {20, 55, vert}, {45, 30, gris}}, "V closed"},
      {105, 0, 0, 60, 60, rouge, 4, {{20, 55, gris}, {45, 30, vert}}, "V open"},
  };
  essaie(cas, [](objet_ima_dyn& o, float v) { o.valeur_2(v); });
}

// The page is magenta, so a magenta eye or arrow shows that the page colour is used rather than
// white.
TEST(DessinVannes, PumpsShowEyeAndArrowInThePageColour) {
  const cas_dessin cas[] = {
      {200, 0, 0, 60, 60, rouge, 0, {{30, 30, magenta}, {30, 10, rouge}, {2, 55, rouge}, {2, 2, blanc}}, "T1 running"},
      {200, 0, 0, 60, 60, vert, 0, {{30, 30, magenta}, {30, 10, vert}}, "T1 stopped"},
      {201, 0, 0, 60, 60, rouge, 0, {{30, 20, magenta}, {30, 45, rouge}, {10, 20, rouge}}, "arrow up"},
      {201, 0, 0, 60, 60, jaune, 0, {{30, 20, magenta}, {30, 45, jaune}}, "arrow up, incident"},
      {202, 0, 0, 60, 60, jaune, 0, {{20, 30, magenta}, {45, 30, jaune}}, "arrow left"},
      {202, 60, 0, 0, 60, rouge, 0, {{40, 30, magenta}, {15, 30, rouge}}, "arrow mirrored: right"},
      {203, 0, 0, 100, 100, rouge, 0, {{95, 10, rouge}, {45, 95, rouge}, {97, 95, blanc}, {45, 45, rouge}}, "with foot"},
      {204, 0, 0, 100, 100, bleu, 0, {{95, 10, bleu}, {45, 95, blanc}}, "without foot"},
      {203, 0, 0, 100, 100, vert, 0, {{95, 10, vert}, {45, 95, vert}}, "with foot, stopped"},
      {204, 0, 0, 100, 100, rouge, 0, {{95, 10, rouge}, {45, 45, rouge}}, "without foot, running"},
  };
  essaie(cas, nullptr, magenta);
}

// A dashed pen (style 1) is used. On the top edge both black dashes and fill-coloured gaps must
// appear for the square types; for the rounded ones (301, 303) the corner pixel stays white.
TEST(DessinVannes, PipesShowTheFillInTheGapsOfADashedPen) {
  for (int type : {300, 301, 302, 303}) {
    for (uint32_t etat : {rouge, vert}) {
      toile_vannes p;
      objet_ima_dyn o = objet_essai(type, 0, 0, 100, 20, etat);
      o.style_trait(1);
      p.dessine(o);
      const std::string cas = std::to_string(type);
      EXPECT_EQ(p.px(50, 10), etat) << cas;
      EXPECT_GT(p.compte(noir, 20, 0, 80, 1), 10) << cas;
      const bool arrondi = type == 301 || type == 303;
      if (!arrondi) {
        EXPECT_GT(p.compte(etat, 20, 0, 80, 1), 10) << cas << ": gaps in the fill colour";
      }
      // Rounded corners of 12 x 12 leave the corner pixel out.
      EXPECT_EQ(p.px(0, 0), arrondi ? blanc : noir) << cas;
    }
  }
}

// After drawing, a ratio above 1 is expected to read back as 1, so the drawing writes the clamped
// value into the object. A ratio of 0 shows no text, while NaN still does. `etat` carries the font
// size.
TEST(DessinVannes, SurfaceShowsItsAreaAndLimitsItsRatio) {
  struct {
    float ratio;
    int16_t police;
    bool texte;
    const char* cas;
  } cas[] = {
      {0.5f, 0, true, "half ratio"},
      {3, 0, true, "ratio above 1"},
      {0, 0, false, "no ratio"},
      {NAN, 0, true, "NaN ratio"},
      {1, 30, true, "large font"},
  };
  // Both pairs are value-initialised to {0, 0}, so a pair never assigned adds a difference of 0.
  std::pair<int, int> hauteur_12{}, hauteur_30{};
  for (const auto& c : cas) {
    toile_vannes p;
    objet_ima_dyn o = objet_essai(304, 20, 20, 220, 120, blanc);
    o.texte("0000");
    derive_format_valeur(o);
    o.valeur_1(c.ratio);
    o.etat(c.police);
    p.dessine(o);
    EXPECT_EQ(p.px(20, 70), noir) << c.cas;
    const int encre = p.compte(noir, 60, 40, 180, 100);
    EXPECT_EQ(encre > 10, c.texte) << c.cas;
    if (c.ratio > 1) {
      EXPECT_EQ(o.valeur_1(), 1.0f) << c.cas;
    }
    auto rangs = lignes_encre(p, noir, 60, 40, 180, 100);
    if (c.ratio == 1 && c.police == 30) hauteur_30 = rangs;
    if (c.ratio > 1) hauteur_12 = rangs;
  }
  // The 30-point text must span more than 5 rows beyond the text of the clamped-ratio case.
  EXPECT_GT(hauteur_30.second - hauteur_30.first, hauteur_12.second - hauteur_12.first + 5);

  // The box under the text is filled with the object brush, also over the outline.
  toile_vannes p;
  // With the object only 16 wide, row 14 at the left edge must show the fill while row 5 shows the
  // black outline.
  objet_ima_dyn o = objet_essai(304, 0, 0, 16, 40, vert);
  o.texte("0000");
  derive_format_valeur(o);
  o.valeur_1(1);
  p.dessine(o);
  EXPECT_EQ(p.px(0, 14), vert) << "box row above the digits";
  EXPECT_EQ(p.px(0, 5), noir);
}

// The outline pixel at (60, 10) shows the fill in every case. Only the empty label leaves no ink,
// and a label made only of a break still draws.
TEST(DessinVannes, RoundMotorWritesItsLabel) {
  struct {
    const char* texte;
    bool encre;
  } cas[] = {{"", false}, {"M", true}, {"A\\B", true}, {"\\", true}};  // breaks only: nothing to shrink
  for (const auto& c : cas) {
    toile_vannes p;
    objet_ima_dyn o = objet_essai(500, 0, 0, 120, 90);
    libelle(o, c.texte);
    p.dessine(o);
    EXPECT_EQ(p.px(60, 10), rouge) << c.texte;
    EXPECT_EQ(p.compte(noir, 20, 20, 100, 70) > 5, c.encre) << c.texte;
  }
  // Two lines: a font of h/3, the label drawn on one line as stored.
  toile_vannes p;
  objet_ima_dyn o = objet_essai(500, 0, 0, 120, 90);
  libelle(o, "A\\B");
  p.dessine(o);
  // With h = 90 a font of h/3 is 30, so the ink rows are expected to span between 12 and 30.
  auto rangs = lignes_encre(p, noir, 40, 15, 80, 75);  // inside the outline
  EXPECT_LE(rangs.second - rangs.first, 30);
  EXPECT_GE(rangs.second - rangs.first, 12);
  // A wide label shrinks to the object's width.
  toile_vannes q;
  // The object covers columns 60 to 120. Ink in rows 30 to 60 outside those columns would show
  // that the label was not shrunk.
  objet_ima_dyn l = objet_essai(500, 60, 0, 120, 90);
  libelle(l, "MOTOR OF THE MAIN PUMP");
  q.dessine(l);
  EXPECT_EQ(q.compte(noir, 0, 30, 59, 60) + q.compte(noir, 121, 30, 240, 60), 0);
}

TEST(DessinVannes, LyingAndStandingMotorsWithFins) {
  const cas_dessin cas[] = {
      {501, 0, 0, 100, 20, rouge, 0, {{50, 2, noir}, {50, 8, noir}, {50, 5, rouge}, {97, 10, rouge}, {97, 3, blanc}},
       "lying"},
      {501, 0, 0, 100, 20, vert, 0, {{50, 14, noir}, {50, 11, vert}}, "lying, stopped"},
      {502, 0, 0, 20, 100, rouge, 0, {{2, 50, noir}, {5, 50, rouge}, {10, 97, rouge}, {3, 97, blanc}}, "standing"},
      {502, 0, 0, 20, 100, jaune, 0, {{8, 50, noir}, {11, 50, jaune}}, "standing, incident"},
      // A motor far taller than the page: its fins keep their places where they show.
      {501, 0, -60000, 100, 60000, rouge, 0, {{50, 2, noir}, {50, 8, noir}, {50, 5, rouge}}, "huge"},
  };
  essaie(cas);
  toile_vannes p;
  // The object is 0 high because ya equals yb; row 12 must hold no black.
  objet_ima_dyn o = objet_essai(501, 0, 10, 100, 10);
  p.dessine(o);
  EXPECT_EQ(p.compte(noir, 0, 12, 240, 13), 0) << "no height, no fins";
}

// `valeur_1` is the stroke. Positive values are drawn as going out, negative ones as going back,
// and NaN is expected to draw like 0.
TEST(DessinVannes, ActuatorsColourTheirChambersByDirection) {
  // Colour 1 vert "Output Direction", colour 2 bleu "Input Direction", fill rouge.
  const cas_dessin cas[] = {
      {800, 0, 0, 40, 100, rouge, 0, {{10, 70, bleu}, {20, 60, noir}, {10, 30, blanc}}, "TB in"},
      {800, 0, 0, 40, 100, rouge, 100, {{10, 70, vert}, {20, 20, noir}, {10, 20, blanc}}, "TB out"},
      {800, 0, 0, 40, 100, rouge, 50, {{10, 85, vert}, {10, 60, rouge}, {20, 40, noir}}, "TB half, going out"},
      {800, 0, 0, 40, 100, rouge, -50, {{10, 85, rouge}, {10, 60, bleu}, {20, 40, noir}}, "TB half, going back"},
      {801, 0, 0, 100, 40, rouge, 0, {{70, 10, bleu}, {60, 20, noir}, {30, 10, blanc}}, "LR in"},
      {801, 0, 0, 100, 40, rouge, 100, {{70, 10, vert}, {20, 20, noir}}, "LR out"},
      {800, 0, 0, 40, 100, rouge, NAN, {{10, 70, bleu}}, "NaN stroke: as stroke 0"},
  };
  essaie(cas, [](objet_ima_dyn& o, float v) { o.valeur_1(v); });
}

// Every type on one page, saved as page_vannes.png in the build folder.
TEST(DessinVannes, EveryTypeOnOnePage) {
  toile_vannes p(640, 300);
  // The page state and the image pixels are set to the same grey, so page-coloured parts and the
  // background look alike.
  p.page->etat.couleur_page = 0xE0E0E0;
  p.image.fill(QColor(0xE0, 0xE0, 0xE0));
  std::vector<objet_ima_dyn> objets;
  // The returned reference is used at once. Each `push_back` may reallocate the vector and
  // invalidate earlier references.
  auto ajoute = [&](int type, int xa, int ya, int xb, int yb, uint32_t fond) -> objet_ima_dyn& {
    objets.push_back(objet_essai(type, xa, ya, xb, yb, fond));
    return objets.back();
  };
  ajoute(100, 10, 10, 70, 40, rouge);
  ajoute(101, 80, 10, 140, 70, vert);
  ajoute(102, 150, 10, 180, 70, rouge);
  ajoute(103, 190, 10, 250, 70, vert);
  ajoute(104, 260, 10, 320, 70, rouge).valeur_2(0);
  ajoute(105, 330, 10, 390, 70, rouge).valeur_2(3);
  ajoute(200, 400, 10, 460, 70, vert);
  ajoute(201, 470, 10, 530, 70, rouge);
  ajoute(202, 540, 10, 600, 70, vert);
  ajoute(203, 10, 90, 90, 170, vert);
  ajoute(204, 100, 90, 180, 170, rouge);
  ajoute(300, 190, 90, 290, 110, bleu).style_trait(1);
  ajoute(301, 190, 120, 290, 140, cyan);
  ajoute(302, 300, 90, 400, 110, jaune);
  ajoute(303, 300, 120, 400, 140, 0x008000);
  {
    objet_ima_dyn& o = ajoute(304, 410, 90, 530, 170, 0xC0FFC0);
    o.texte("0000.0");
    derive_format_valeur(o);
    o.valeur_1(0.5f);
    o.etat(16);
  }
  libelle(ajoute(500, 10, 190, 90, 260, vert), "M1");
  ajoute(501, 100, 200, 220, 230, rouge);
  ajoute(502, 230, 190, 260, 290, vert);
  ajoute(800, 280, 190, 310, 290, rouge).valeur_1(60);
  ajoute(801, 330, 200, 450, 230, rouge).valeur_1(-30);
  // Objects are drawn in the order added, so later ones cover earlier ones where they overlap.
  for (objet_ima_dyn& o : objets) p.dessine(o);
  // `DOSSIER_CONSTRUCTION` comes from the build, and the test fails if the image cannot be saved
  // there.
  const std::string fichier = (std::filesystem::path(DOSSIER_CONSTRUCTION) / "page_vannes.png").string();
  ASSERT_TRUE(p.image.save(QString::fromStdString(fichier)));
  // A spot check that the first valve keeps its fill colour.
  EXPECT_EQ(p.px(15, 25), rouge);
}

}  // namespace
