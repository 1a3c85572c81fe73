#include <gtest/gtest.h>

#include <cstring>

#include "page_essai.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/icones_objets.h"
#include "enregistrements/objet_ima_dyn.h"
#include "tests/synoptic/copie_essai.h"

namespace {

constexpr uint32_t c_blanc = 0xFFFFFF, c_rouge = 0x0000FF, c_vert = 0x00FF00, c_bleu = 0xFF0000;

void rectangle_cadre(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
  dc.set_bk_mode(platform::bk_transparent);
}

objet_ima_dyn copie(int type, int xa, int ya, int xb, int yb, int16_t style_fond) {
  objet_ima_dyn c = copie_essai(type, xa, ya, xb, yb);
  c.style_fond(style_fond);
  c.couleur_trait(c_rouge);
  c.couleur_fond(c_vert);
  return c;
}

class DessineObjet : public ::testing::Test {
 protected:
  void SetUp() override {
    enregistre_dessin(103, 103, rectangle_cadre);
    essai.ouvre();
  }
  // Draws into the page's back buffer, then reads it.
  template <class F>
  void dessine(F f) {
    platform::BackBuffer::Pass passe(*essai.fenetre->rendu().tampon, std::chrono::milliseconds(500));
    ASSERT_TRUE(passe);
    platform::Dc dc(passe.image());
    f(dc);
  }
  page_essai essai;
};

}  // namespace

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
    for (int16_t style : {7, 9}) {
      objet_ima_dyn creux = copie(103, 100, 0, 140, 40, style);
      dessine_objet(essai.fenetre->rendu(), dc, creux, 0);
    }
  });
  // Backward diagonal: row 1 has its ink at x = 6 (mod 8).
  EXPECT_EQ(essai.pixel(6, 1), c_rouge);
  EXPECT_EQ(essai.pixel(5, 1), c_vert);
  EXPECT_EQ(essai.pixel(120, 20), c_blanc) << "hollow: outline only";
  EXPECT_EQ(essai.pixel(100, 20), c_rouge);
}

TEST_F(DessineObjet, PlaceholderRecolouredByTheValueEachEntryWasLoadedWith) {
  essai.fenetre->rendu().etat.couleur_page = 0xFF00FF;
  const QImage attendu = recolore_bitmap(bitmap_objet("BMP_NOOBJ"), 0xFF00FF, c_vert, c_rouge);
  dessine([&](platform::Dc& dc) {
    objet_ima_dyn c = copie(999, 0, 0, 32, 32, 6);
    dessine_objet(essai.fenetre->rendu(), dc, c, 0);
    objet_ima_dyn bande = copie(1101, 50, 0, 82, 13, 6);
    dessine_bmp_objet(essai.fenetre->rendu(), dc, bande, true, "BMP_NOOBJ");
  });
  bool page_vue = false;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const uint32_t p = essai.pixel(x, y);
      EXPECT_EQ(p, platform::to_colorref(attendu.pixelColor(x, y)));
      EXPECT_NE(p, c_blanc);
      page_vue |= p == 0xFF00FF;
    }
  EXPECT_TRUE(page_vue) << "white shown in the page colour";
  // A distributor shows rows 10 to 22 counted from the bottom: rows 9..21 from the top.
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 32; x += 5)
      EXPECT_EQ(essai.pixel(50 + x, y), platform::to_colorref(attendu.pixelColor(x, 9 + y))) << x << "," << y;
}

TEST_F(DessineObjet, TextRulesLinesAndShrinking) {
  std::string t = "AB\\CDE\\F";
  int n = 0;
  EXPECT_EQ(coupe_lignes(t, n), 3);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(t, "AB\nCDE\nF");
  objet_ima_dyn c = copie(700, 0, 0, 20, 20, 6);
  const int h = hauteur_ajustee(essai.fenetre->rendu(), c, "WWWWWWWWWW", 10, 20, 30);
  EXPECT_LT(h, 20);
  EXPECT_GT(h, 0);
  EXPECT_EQ(hauteur_ajustee(essai.fenetre->rendu(), c, "WW", 2, 20, 500), 20);
  c.police(0x1000);
  EXPECT_EQ(hauteur_ajustee(essai.fenetre->rendu(), c, "WWWWWWWWWW", 10, 20, 30), 20) << "kept height";
  c.police(4);
  EXPECT_EQ(police_objet(c, 12).map, platform::CharMap::symbol);
  c.epaisseur(2);
  EXPECT_EQ(police_objet(c, 12).qfont.weight(), QFont::Bold);
}
