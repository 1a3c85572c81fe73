/*
 * Tests dessine_objet and its helpers by drawing into the back buffer of a page_essai and reading
 * pixels back. The fixture registers rectangle_cadre as the drawing for type 103. The first tests
 * can therefore see what the dispatcher does around a drawing: the mark threshold, the pen, brush
 * and background mode it restores, and the brush it picks from the fill style. The later tests
 * draw through toile_essai with every registered drawing, feeding degenerate or huge geometry.
 * They check that each type draws, and that a page shows the same clipped pixels whatever its
 * size.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "page_essai.h"
#include "platform/text_codec.h"
#include "shell/polices/polices_objets.h"
#include "synoptic/fenetres/dessin_courbes.h"
#include "synoptic/fenetres/dessin_cuves_mobiles.h"
#include "synoptic/fenetres/dessin_mecanismes.h"
#include "synoptic/fenetres/dessin_medias.h"
#include "synoptic/fenetres/dessin_robot_lignes.h"
#include "synoptic/fenetres/dessin_tableaux.h"
#include "synoptic/fenetres/dessin_vannes.h"
#include "synoptic/objets/catalogue_objets.h"
#include "enregistrements/types_objets.h"
#include "tests/synoptic/fenetres/dessin_essai.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/fenetres/icones_objets.h"
#include "enregistrements/objet_ima_dyn.h"
#include "tests/synoptic/copie_essai.h"

namespace {

// Colours in COLORREF byte order, with red in the low byte, which is why c_rouge is 0x0000FF and
// c_bleu is 0xFF0000. They are compared directly with pixel() readings.
constexpr uint32_t c_blanc = 0xFFFFFF, c_rouge = 0x0000FF, c_vert = 0x00FF00, c_bleu = 0xFF0000;

// Minimal drawing registered for type 103: it frames and fills with whatever pen and brush
// dessine_objet selected. It then switches the context to a transparent background, so a test can
// see whether dessine_objet restores the mode afterwards.
void rectangle_cadre(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
  dc.set_bk_mode(platform::bk_transparent);
}

// Red line and green fill, so a c_vert reading means the fill brush was used and a c_rouge reading
// means the pen was used.
objet_ima_dyn copie(int type, int xa, int ya, int xb, int yb, int16_t style_fond) {
  objet_ima_dyn c = copie_essai(type, xa, ya, xb, yb);
  c.style_fond(style_fond);
  c.couleur_trait(c_rouge);
  c.couleur_fond(c_vert);
  return c;
}

class DessineObjet : public ::testing::Test {
 protected:
  // Registers the type 103 drawing, then opens the test page whose renderer owns the back buffer
  // that dessine() draws into.
  void SetUp() override {
    enregistre_dessin(103, 103, rectangle_cadre);
    essai.ouvre();
  }
  // Draws into the page's back buffer, then reads it.
  template <class F>
  void dessine(F f) {
    // The Pass holds the back buffer for up to 500 ms. An ASSERT inside this helper returns only
    // from dessine, so a failed pass skips f while the calling test goes on.
    platform::BackBuffer::Pass passe(*essai.fenetre->rendu().tampon, std::chrono::milliseconds(500));
    ASSERT_TRUE(passe);
    platform::Dc dc(passe.image());
    f(dc);
  }
  page_essai essai;
};

}  // namespace

// The resize before each pass must leave the buffer white, since marks -2 to 1 paint the same spot
// green before marks 2 and 3 expect white there.
TEST_F(DessineObjet, MarksOf2AndMoreDrawNothing) {
  for (int marque : {-2, -1, 0, 1, 2, 3}) {
    essai.fenetre->rendu().tampon->resize(400, 300);
    dessine([&](platform::Dc& dc) {
      objet_ima_dyn c = copie(103, 10, 10, 40, 40, 6);
      dessine_objet(essai.fenetre->rendu(), dc, c, marque);
    });
    EXPECT_EQ(essai.pixel(20, 20), marque >= 2 ? c_blanc : c_vert) << marque;
  }
}

// The caller's dotted blue pen and solid blue brush must survive a hatched draw (style 3). The
// background mode must be opaque again after rectangle_cadre set it transparent.
TEST_F(DessineObjet, BrushByFillStyleAndTheContextPutBack) {
  dessine([&](platform::Dc& dc) {
    const platform::Pen stylo{platform::ps_dot, 1, c_bleu};
    dc.select_pen(stylo);
    dc.select_brush(platform::Brush::make_solid(c_bleu));
    objet_ima_dyn hachure = copie(103, 0, 0, 40, 40, 3);
    dessine_objet(essai.fenetre->rendu(), dc, hachure, 0);
    EXPECT_EQ(dc.pen().colour, c_bleu);
    EXPECT_EQ(dc.pen().style, platform::ps_dot);
    EXPECT_EQ(dc.brush().colour, c_bleu);
    EXPECT_EQ(dc.bk_mode(), platform::bk_opaque) << "the tail sets the background mode back";
    EXPECT_EQ(dc.bk_color(), c_vert) << "but leaves the background colour";
    // Both styles draw the same rectangle at x 100 to 140. The white check at (120, 20) holds only
    // if neither of them fills the inside.
    for (int16_t style : {7, 9}) {
      objet_ima_dyn creux = copie(103, 100, 0, 140, 40, style);
      dessine_objet(essai.fenetre->rendu(), dc, creux, 0);
    }
  });
  // Backward diagonal: row 1 has its ink at x = 6 (mod 8).
  EXPECT_EQ(essai.pixel(6, 1), c_rouge);
  // The gap beside the hatch shows green: the hatch is drawn opaque over the fill colour, which
  // stays as the background colour.
  EXPECT_EQ(essai.pixel(5, 1), c_vert);
  EXPECT_EQ(essai.pixel(120, 20), c_blanc) << "hollow: outline only";
  // The left edge at x = 100 is drawn with the object's red line colour.
  EXPECT_EQ(essai.pixel(100, 20), c_rouge);
}

// Type 999 is drawn as the BMP_NOOBJ bitmap recoloured with the page, fill and line colours. The
// expected image is built the same way and compared pixel by pixel.
TEST_F(DessineObjet, PlaceholderRecolouredByTheValueEachEntryWasLoadedWith) {
  // A page colour other than white, so a recoloured white pixel can be told apart from the
  // untouched buffer.
  essai.fenetre->rendu().etat.couleur_page = 0xFF00FF;
  const QImage attendu = recolore_bitmap(bitmap_objet("BMP_NOOBJ"), 0xFF00FF, c_vert, c_rouge);
  dessine([&](platform::Dc& dc) {
    objet_ima_dyn c = copie(999, 0, 0, 32, 32, 6);
    dessine_objet(essai.fenetre->rendu(), dc, c, 0);
    // A band 13 pixels high, matching the 13 rows the bitmap's band holds, so each row is copied
    // one to one.
    objet_ima_dyn bande = copie(1101, 50, 0, 82, 13, 6);
    dessine_bmp_objet(essai.fenetre->rendu(), dc, bande, true, "BMP_NOOBJ");
  });
  bool page_vue = false;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const uint32_t p = essai.pixel(x, y);
      EXPECT_EQ(p, platform::to_colorref(attendu.pixelColor(x, y)));
      // White must never survive, because every white pixel of the bitmap maps to the page colour.
      EXPECT_NE(p, c_blanc);
      page_vue |= p == 0xFF00FF;
    }
  EXPECT_TRUE(page_vue) << "white shown in the page colour";
  // A distributor shows rows 10 to 22 counted from the bottom: rows 9..21 from the top.
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 32; x += 5)
      EXPECT_EQ(essai.pixel(50 + x, y), platform::to_colorref(attendu.pixelColor(x, 9 + y))) << x << "," << y;
}

// coupe_lignes turns each backslash into a newline and returns the line count, also written to n:
// "AB\CDE\F" has two separators, so it gives 3 lines.
TEST_F(DessineObjet, TextRulesLinesAndShrinking) {
  std::string t = "AB\\CDE\\F";
  int n = 0;
  EXPECT_EQ(coupe_lignes(t, n), 3);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(t, "AB\nCDE\nF");
  objet_ima_dyn c = copie(700, 0, 0, 20, 20, 6);
  // Ten W cannot fit in 30, so the height shrinks below 20 but stays positive. Two W fit in 500,
  // so the height stays 20.
  const int h = hauteur_ajustee(essai.fenetre->rendu(), c, "WWWWWWWWWW", 10, 20, 30);
  EXPECT_LT(h, 20);
  EXPECT_GT(h, 0);
  EXPECT_EQ(hauteur_ajustee(essai.fenetre->rendu(), c, "WW", 2, 20, 500), 20);
  // The 0x1000 bit on the font keeps the height, even where it would otherwise shrink.
  c.police(0x1000);
  EXPECT_EQ(hauteur_ajustee(essai.fenetre->rendu(), c, "WWWWWWWWWW", 10, 20, 30), 20) << "kept height";
  c.police(4);
  // Face 4 maps to the symbol character set, and thickness 2 maps to a bold weight.
  EXPECT_EQ(police_objet(c, 12).map, platform::CharMap::symbol);
  c.epaisseur(2);
  EXPECT_EQ(police_objet(c, 12).qfont.weight(), QFont::Bold);
}

namespace {

// Every type the chooser offers, and the few it does not.
std::vector<int> tous_les_types() {
  // 50, 60 and 1501 are added by hand. Catalogue entries below code 100 are left out.
  std::vector<int> types = {50, 60, 1501};
  for (const entree_catalogue& e : catalogue_objets())
    if (e.code >= 100) types.push_back(e.code);
  return types;
}

}  // namespace

// Sizes of nothing, mirrored, upside down and far beyond the page, labels that
// measure nothing, every face and both states: each type draws without a crash
// (a shrink-to-fit divided by a zero width took the program down).
TEST(DessinDegenere, EveryTypeDrawsDegenerateGeometryWithoutACrash) {
  // Zero-size, single-point and one-pixel-thin frames, frames mirrored in x, y or both, and frames
  // far beyond the page, with spans up to 2e9 units.
  struct {
    int xa, ya, xb, yb;
  } const geometries[] = {
      {0, 0, 0, 0},           {20, 20, 20, 20},      {60, 20, 10, 70},     {10, 70, 60, 20},
      {60, 70, 10, 20},       {0, 0, 1, 1},          {1, 1, 0, 0},         {0, 0, 3, 150},
      {0, 0, 230, 2},         {5, 5, 4, 90},         {-40000, -30000, 40000, 30000},
      {1000000000, 1000000000, -1000000000, -1000000000},                  {-1000000000, 10, 1000000000, 12},
      {100, -1000000000, 102, 1000000000},
  };
  // Labels: empty, a single character, one or three backslashes (which split into empty lines), a
  // number, and a run of W much wider than the page.
  const char* const libelles[] = {"", "\xAD", ".", "\\", "\\\\\\", "17.89", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
  // Value pairs: an empty range, an ordinary one, extreme floats, a huge first value with a small
  // second, and two equal negatives.
  const float valeurs[][2] = {{0, 0}, {50, 10}, {-1e30f, 1e30f}, {1e9f, 0.5f}, {-5, -5}};
  enregistre_dessins_objets();
  int n = 0;
  for (bool edition : {true, false}) {
    // Every type is drawn on a page in edit mode and again on one in run mode.
    toile_essai p(240, 160, edition);
    for (int type : tous_les_types())
      for (const auto& g : geometries)
        for (size_t l = 0; l < std::size(libelles); ++l) {
          // Far beyond the page, one label each time is enough (those are slow to draw).
          const bool enorme = std::abs(int64_t{g.xb} - g.xa) > 10000 || std::abs(int64_t{g.yb} - g.ya) > 10000;
          // Huge geometries draw a single label, picked by (type + geometry index) mod 7 so that
          // the types spread over the labels. Example: type 103 with geometry 10 gives 113 mod 7 =
          // 1, the second label.
          if (enorme && l != (static_cast<size_t>(type) + static_cast<size_t>(&g - geometries)) % std::size(libelles))
            continue;
          const char* libelle = libelles[l];
          objet_ima_dyn o = objet_essai(type, g.xa, g.ya, g.xb, g.yb);
          o.libelle(platform::cp1252_to_utf16(libelle));
          o.texte(libelle);
          // Every face, with and without the kept height.
          o.police(static_cast<int16_t>((n % (nombre_polices_objets + 1)) | (n % 2 ? 0x1000 : 0)));
          // Thickness, line and fill style, values and options each cycle with their own modulus
          // as n grows, so their combinations vary from draw to draw.
          o.epaisseur(static_cast<int16_t>(n % 3));
          o.style_trait(static_cast<int16_t>(n % 6));
          o.style_fond(static_cast<int16_t>(n % 9));
          o.valeur_1(valeurs[n % 5][0]);
          o.valeur_2(valeurs[n % 5][1]);
          o.options(static_cast<int16_t>(n % 3));
          ++n;
          p.dessine(o);
        }
  }
  // Guards against the loops quietly drawing little, for example when the catalogue returns
  // nothing.
  EXPECT_GT(n, 2000);
}

// The crash as it was seen: a mirrored three-position selector whose label
// measures nothing.
TEST(DessinDegenere, AMirroredSelectorWithAnEmptyMeasuringLabel) {
  toile_essai p;
  for (const char* libelle : {"\xAD", ".", "\xAD\xAD"})
    for (int hauteur : {12, 40, 200}) {
      // The selector is mirrored in x (xa 60, xb 20), so x 40 is its middle.
      objet_ima_dyn o = objet_essai(OBJ_SWITCH_3P, 60, 10, 20, 10 + hauteur);
      o.libelle(platform::cp1252_to_utf16(libelle));
      o.texte(libelle);
      p.dessine(o);
      // Knob row: 10 + h/4 + (3h/4)/2. Example: h = 40 gives 10 + 10 + 15 = 35.
      EXPECT_EQ(p.px(40, 10 + hauteur / 4 + (hauteur * 3 / 4) / 2), rouge) << libelle << " " << hauteur << ": the knob";
    }
}

// An object far larger than the page draws only what the page shows, and
// exactly that: the part seen through a small page is the same, pixel for
// pixel, as that part of a larger page (every side and dash cut at the page).
TEST(DessinEnorme, ThePageShowsTheSamePixelsWhateverItsSize) {
  // Each case draws an object on a 900x700 page and again, shifted by (-300, -200), on a 240x160
  // page. The small page must match the big page's window at (300, 200) exactly and must show some
  // ink.
  enregistre_dessins_objets();
  constexpr int dx = 300, dy = 200;
  struct {
    int type, xa, ya, xb, yb;
    float v1, v2;
    int style;
  } const cas[] = {
      {OBJ_BARGRAPHE, -40000, -30000, 40000, 30000, 50, 4096, 0},
      {OBJ_BARGRAPHE, -40000, -30000, 40000, 30000, 50, 4096, 2},
      {OBJ_BARGRAPHE, 150, -30000, 40000, 30000, 70, 300, 1},
      {OBJ_BARGRAPHE, -30000, 170, 30000, 80000, 20, 1000, 3},
      {OBJ_CURVE_U, -40000, -30000, 40000, 30000, 0, 100, 0},
      {OBJ_CURVE_UG, -40000, -30000, 40000, 30000, 0, 100, 0},
      {OBJ_CURVE_UG, 250, 180, 40000, 30000, 0, 30000, 0},
      {OBJ_CURVE_BG, -40000, -30000, 40000, 30000, 0, 100, 0},
      {OBJ_CURVE_BG, -40000, -30250, 40000, 30000, 0, 100, 0},
      {OBJ_CURVE_AUTO, -40000, -30000, 40000, 30000, 0, 100, 0},
      {OBJ_CURVE_AUTO, 220, -30000, 40000, 600, 0, 100, 0},
      {OBJ_CURVE_PC, -40000, -30000, 40000, 30000, 0, 100, 0},
  };
  for (const auto& k : cas) {
    toile_essai grande(900, 700), petite(240, 160);
    objet_ima_dyn a = objet_essai(k.type, k.xa, k.ya, k.xb, k.yb);
    a.valeur_1(k.v1);
    a.valeur_2(k.v2);
    a.style_trait(static_cast<int16_t>(k.style));
    a.options(1);
    // b keeps every field of a and moves only its corners.
    objet_ima_dyn b = a;
    b.xa(k.xa - dx), b.ya(k.ya - dy), b.xb(k.xb - dx), b.yb(k.yb - dy);
    grande.dessine(a);
    petite.dessine(b);
    int differents = 0, encre = 0;
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 240; ++x) {
        // Any pixel where the two pages disagree counts as a difference.
        differents += petite.px(x, y) != grande.px(x + dx, y + dy);
        encre += petite.px(x, y) != blanc;
      }
    EXPECT_EQ(differents, 0) << k.type << " " << k.xa << "," << k.ya << " style " << k.style;
    EXPECT_GT(encre, 0) << k.type << ": something is on the page";
  }
}
