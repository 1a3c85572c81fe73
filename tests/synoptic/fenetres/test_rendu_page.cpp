/*
 * Tests the page renderer. It covers drawing objects into the page buffer, marks and selection
 * squares, the screen-format frame and the grid. It also covers scrolling with partial redraws,
 * zoom onto the window surface, XOR feedback, one-object redraws and hiding developer-only
 * objects. Each test fills slots through page_essai and opens the page. It then reads buffer
 * pixels with essai.pixel, or the window's grabbed image converted with platform::to_colorref.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "page_essai.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "enregistrements/objet_ima_dyn.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"

namespace {

// Colours are in colour-reference order, red in the low byte and blue in the high byte, the same
// form platform::to_colorref returns.
constexpr uint32_t c_blanc = 0xFFFFFF, c_noir = 0, c_rouge = 0x0000FF, c_vert = 0x00FF00, c_bleu = 0xFF0000;

// A stand-in family drawing: the object's rectangle with its pen and brush.
void rectangle_essai(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  // Only the rectangle is drawn, with the pen and brush the renderer has set on the Dc, so the
  // pixel checks see only the object's line and fill colours.
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
}

class RenduPage : public ::testing::Test {
 protected:
  // rectangle_essai is registered through enregistre_dessin(100, 100, …), and the tests give type
  // 100 to objects that should draw this way.
  void SetUp() override { enregistre_dessin(100, 100, rectangle_essai); }
  page_essai essai;
};

}  // namespace

TEST_F(RenduPage, ObjectsAreDrawnInSlotOrderWithTheirPenAndBrush) {
  essai.objet(0, 100, 10, 10, 60, 60, c_noir, c_vert);
  essai.objet(1, 100, 40, 40, 90, 90, c_noir, c_bleu);
  essai.objet(2, 100, 120, 10, 170, 60, c_rouge, c_vert, 3);  // backward-diagonal hatch
  page_ima& p = essai.ouvre();
  EXPECT_EQ(p.rendu().etat.nb_objets, 3);
  EXPECT_EQ(essai.pixel(20, 20), c_vert);
  EXPECT_EQ(essai.pixel(50, 50), c_bleu) << "the later object covers the earlier one";
  // The top-left corner carries the line colour, while x = 60, the right edge, falls outside the
  // drawn area.
  EXPECT_EQ(essai.pixel(10, 10), c_noir);
  EXPECT_EQ(essai.pixel(60, 20), c_blanc) << "right edge left out";
  // Hatch in the line colour over the fill colour: row 1 has its ink at x = 6 (mod 8).
  EXPECT_EQ(essai.pixel(126, 17), c_rouge);
  // 126 mod 8 = 6 and 17 mod 8 = 1, so the hatch is aligned on page coordinates rather than on the
  // object's corner; 125 lies between ink dots and shows the fill.
  EXPECT_EQ(essai.pixel(125, 17), c_vert);
  EXPECT_EQ(essai.pixel(200, 200), c_blanc);
}

TEST_F(RenduPage, UnknownTypesShowTheRecolouredPlaceholder) {
  // The page background is magenta before the page opens, so the placeholder's white parts show
  // that colour.
  couleurs_des_pages(projet().bloc).fond(0, 0xFF00FF);
  essai.objet(0, 999, 10, 10, 74, 74, c_rouge, c_vert);
  essai.ouvre();
  bool trait = false, fond_page = false;
  // Scans the object's whole 64 x 64 area: somewhere it must show the line colour, somewhere the
  // page colour, and nowhere white.
  for (int y = 10; y < 74; ++y)
    for (int x = 10; x < 74; ++x) {
      const uint32_t c = essai.pixel(x, y);
      trait |= c == c_rouge;
      fond_page |= c == 0xFF00FF;
      EXPECT_NE(c, c_blanc) << "white became the page colour at " << x << "," << y;
    }
  EXPECT_TRUE(trait);
  EXPECT_TRUE(fond_page);
}

TEST_F(RenduPage, MarksObjectsOfMark2NotAndDarkOrLightSelectionSquares) {
  essai.objet(0, 100, 20, 20, 60, 60, c_rouge, c_vert);
  essai.objet(1, 100, 100, 20, 140, 60, c_rouge, c_vert);
  page_ima& p = essai.ouvre();
  // Mark 1 selects slot 0, and mark 2 makes slot 1 an object being moved; slot 1 is left out of
  // the drawing and of the selection count.
  p.rendu().etat.marques[0] = 1;
  p.rendu().etat.marques[1] = 2;
  // On a black page the selection squares are black outlined in white; on the white page below
  // they are white outlined in black.
  couleurs_des_pages(projet().bloc).fond(0, c_noir);
  retrace_page(p.rendu(), true);
  EXPECT_EQ(essai.pixel(20, 20), c_noir) << "a black page: black squares";
  EXPECT_EQ(essai.pixel(18, 18), c_blanc) << "outlined in white";
  EXPECT_EQ(essai.pixel(60, 60), c_noir);
  EXPECT_EQ(essai.pixel(110, 40), c_noir) << "an object being moved is not drawn";
  EXPECT_EQ(p.rendu().etat.nb_selection, 1);
  couleurs_des_pages(projet().bloc).fond(0, c_blanc);
  retrace_page(p.rendu(), true);
  EXPECT_EQ(essai.pixel(20, 20), c_blanc);
  EXPECT_EQ(essai.pixel(18, 18), c_noir);
}

TEST_F(RenduPage, ScreenFormatFrameOnlyInTheEditState) {
  // The 900 x 700 window leaves room for the 800 x 600 frame drawn in the default line colour.
  page_ima& p = essai.ouvre(900, 700);
  const uint32_t trait = p.rendu().etat.couleur_trait_defaut;
  ASSERT_EQ(trait, c_rouge);
  format_ecran_page = 1;  // 800 x 600
  retrace_page(p.rendu(), true);
  // The frame lies on y = 600 and x = 800 and starts at 5, so (800,4) stays white.
  EXPECT_EQ(essai.pixel(400, 600), c_rouge);
  EXPECT_EQ(essai.pixel(800, 300), c_rouge);
  EXPECT_EQ(essai.pixel(800, 4), c_blanc) << "the frame stops at 5";
  EXPECT_EQ(essai.pixel(400, 601), c_blanc);
  format_ecran_page = 0;
  retrace_page(p.rendu(), true);
  EXPECT_EQ(essai.pixel(400, 600), c_blanc);
  format_ecran_page = 1;
  projet().etat = etat_run::en_marche;
  retrace_page(p.rendu(), true);
  EXPECT_EQ(essai.pixel(400, 600), c_blanc) << "never while running";
}

TEST_F(RenduPage, GridDotsEveryStepInTheEditState) {
  page_ima& p = essai.ouvre();
  p.rendu().grille_visible = true;
  // With a step of 5, dots fall where both coordinates are multiples of 5: (10,15) is a dot, but
  // (11,15) and (10,16) are not.
  p.rendu().pas_grille = 5;
  p.rendu().couleur_grille = c_vert;
  retrace_page(p.rendu(), true);
  EXPECT_EQ(essai.pixel(10, 15), c_vert);
  EXPECT_EQ(essai.pixel(11, 15), c_blanc);
  EXPECT_EQ(essai.pixel(10, 16), c_blanc);
}

TEST_F(RenduPage, ScrollMovesObjectsAndPartialRedrawsSkipOthers) {
  essai.objet(0, 100, 150, 10, 190, 50, c_noir, c_vert);
  page_ima& p = essai.ouvre();
  // Scrolling by 100 in x shifts the drawing left, so the object's xa = 150 lands at 50.
  defile_page(p.rendu(), 100, 0);
  retrace_page(p.rendu(), true);
  EXPECT_EQ(essai.pixel(50, 10), c_noir) << "xa = 150 drawn at 50";
  EXPECT_EQ(essai.pixel(60, 20), c_vert);
  EXPECT_EQ(p.rendu().etendue[0], 95);
  // A partial redraw of a rectangle away from the object does not draw it again.
  essai.objet(0, 100, 150, 10, 190, 50, c_noir, c_bleu);
  // rect_trace is in window coordinates: the object now spans 50..90 on screen and lies outside
  // 200..250, so its old green stays.
  p.rendu().rect_trace = {200, 200, 250, 250};
  retrace_page(p.rendu(), false);
  EXPECT_EQ(essai.pixel(60, 20), c_vert);
  // The rectangle 40..100 overlaps the object's 50..90, so it is drawn again in its new blue.
  p.rendu().rect_trace = {40, 0, 100, 100};
  retrace_page(p.rendu(), false);
  EXPECT_EQ(essai.pixel(60, 20), c_bleu);
}

TEST_F(RenduPage, ZoomScalesTheCopyToTheScreen) {
  essai.objet(0, 100, 300, 100, 340, 140, c_noir, c_bleu);
  page_ima& p = essai.ouvre(200, 150);
  // -50 zooms out to 50 and doubles the buffer to 400 for a 200-wide window; the page point x =
  // 320 is drawn in the buffer and appears at 160 on screen.
  applique_zoom(p.rendu(), -50);
  EXPECT_EQ(p.rendu().geometrie.zoom, 50);
  EXPECT_EQ(p.rendu().geometrie.largeur_tampon, 400);
  EXPECT_EQ(essai.pixel(320, 120), c_bleu) << "the page area of twice the window";
  QImage ecran = p.surface()->grab().toImage();
  EXPECT_EQ(platform::to_colorref(ecran.pixelColor(160, 60)), c_bleu) << "shown at half size";
  EXPECT_EQ(platform::to_colorref(ecran.pixelColor(140, 60)), c_blanc);
  applique_zoom(p.rendu(), -10);
  EXPECT_EQ(p.rendu().geometrie.zoom, 50) << "Zoom[-] at 50 stays";
  // +200 zooms to 200 with a buffer half the window (100), so the object at 20..40 covers 40..80
  // on screen: 60 is inside and 90 outside.
  applique_zoom(p.rendu(), 200);
  EXPECT_EQ(p.rendu().geometrie.zoom, 200);
  EXPECT_EQ(p.rendu().geometrie.largeur_tampon, 100);
  essai.objet(1, 100, 20, 20, 40, 40, c_noir, c_vert);
  retrace_page(p.rendu(), true);
  ecran = p.surface()->grab().toImage();
  EXPECT_EQ(platform::to_colorref(ecran.pixelColor(60, 60)), c_vert) << "shown at twice the size";
  EXPECT_EQ(platform::to_colorref(ecran.pixelColor(90, 60)), c_blanc);
  // -100 sets zoom_100 and the buffer is shown at its own size again, so (30,30), inside 20..40,
  // is green.
  applique_zoom(p.rendu(), -100);
  EXPECT_TRUE(p.rendu().geometrie.zoom_100);
  ecran = p.surface()->grab().toImage();
  EXPECT_EQ(platform::to_colorref(ecran.pixelColor(30, 30)), c_vert);
}

// A zoomed page reaches the screen through the graphics layer's stretch: a busy
// drawing lock is its journal line, and the page is painted again later.
TEST_F(RenduPage, AZoomedCopyWithTheLockBusySaysSo) {
  essai.objet(0, 100, 300, 100, 340, 140, c_noir, c_bleu);
  page_ima& p = essai.ouvre(200, 150);
  applique_zoom(p.rendu(), -50);
  std::vector<std::string> lignes;
  // Journal lines are kept as "title|text" to look for the graphics layer's access error.
  installe_temoin_journal([&](const char* titre, const char* texte, int) { lignes.push_back(std::string(titre) + "|" + texte); });
  std::atomic<bool> tenu{false}, fini{false};
  // The other thread holds the buffer lock until fini is set; the main thread waits for tenu, so
  // grab() surely runs while the lock is taken.
  std::thread autre([&] {
    std::lock_guard verrou(p.rendu().tampon->lock());
    tenu = true;
    while (!fini) std::this_thread::yield();
  });
  while (!tenu) std::this_thread::yield();
  // This grab stretches the zoomed buffer while the lock is busy, so it logs the error; after
  // join, the second grab gets the lock and shows the page.
  p.surface()->grab();
  fini = true;
  autre.join();
  // The hook is emptied before the captured vector goes out of scope.
  installe_temoin_journal({});
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), "GDI+|Access Error(B2S)"), lignes.end());
  const QImage ecran = p.surface()->grab().toImage();
  EXPECT_EQ(platform::to_colorref(ecran.pixelColor(160, 60)), c_bleu) << "shown once the lock is free";
}

TEST_F(RenduPage, XorFeedbackTwiceLeavesThePage) {
  essai.objet(0, 100, 10, 10, 60, 60, c_noir, c_vert);
  page_ima& p = essai.ouvre();
  const uint32_t avant = essai.pixel(30, 10);
  // The rectangle is drawn by XOR, so drawing the same one twice restores every pixel, on the
  // white page and on the object alike.
  trace_xor(p.rendu(), 20, 5, 80, 40, 0);
  EXPECT_NE(essai.pixel(20, 5), c_blanc);
  trace_xor(p.rendu(), 20, 5, 80, 40, 0);
  EXPECT_EQ(essai.pixel(20, 5), c_blanc);
  EXPECT_EQ(essai.pixel(30, 10), avant);
}

TEST_F(RenduPage, OneObjectRedrawnWithItsNeighbours) {
  essai.objet(0, 100, 10, 10, 60, 60, c_noir, c_vert);
  essai.objet(1, 100, 40, 40, 90, 90, c_noir, c_bleu);
  page_ima& p = essai.ouvre();
  // Slot 0 is recoloured only in the project data; retrace_objet redraws it and the overlapping
  // slot 1 after it, so slot 1 stays on top at (50,50).
  essai.objet(0, 100, 10, 10, 60, 60, c_noir, c_rouge);
  retrace_objet(p.rendu(), 0, true);
  EXPECT_EQ(essai.pixel(20, 20), c_rouge);
  EXPECT_EQ(essai.pixel(50, 50), c_bleu) << "the neighbour above it drawn again";
}

TEST_F(RenduPage, DeveloperOnlyObjectsHiddenWhileTheyAreHidden) {
  // The developer option marks the object: while the global developpeur_masque is set, a full
  // redraw leaves the object out, and clearing the flag shows it again.
  essai.objet(0, 100, 10, 10, 60, 60, c_noir, c_vert).options(objet_graphique::developpeur);
  page_ima& p = essai.ouvre();
  EXPECT_EQ(essai.pixel(20, 20), c_vert);
  developpeur_masque = true;
  retrace_page(p.rendu(), true);
  EXPECT_EQ(essai.pixel(20, 20), c_blanc);
  developpeur_masque = false;
  retrace_page(p.rendu(), true);
  EXPECT_EQ(essai.pixel(20, 20), c_vert);
}
