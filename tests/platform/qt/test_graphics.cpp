/*
 * Tests the Qt drawing layer through the graphics_essai fixture, which exposes a back buffer
 * (tampon), a screen image (ecran), a drawing lock (verrou), an edit flag and a journal of error
 * lines. Colours go in as 0x00BBGGRR and are read back from images as opaque ARGB. Shapes are
 * checked by sampling one point inside and one outside, both turned with the shape. Text is
 * checked by the bounding box of its non-white pixels, and failures by return values and journal
 * lines.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QClipboard>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "tests/platform/qt/graphics_essai.h"

using platform::Shape;

namespace {

// Opaque red as read back from an image; the input colour 0x0000FF draws it.
constexpr QRgb rouge = 0xFFFF0000;

// (px, py) turned by `angle` degrees clockwise about (50, 50), as the screen sees it.
QPoint tourne(double px, double py, double angle) {
  // The screen's y axis points down, so the usual rotation formulas turn clockwise. For example,
  // (60, 50) at 90 degrees gives dx = 10, dy = 0, cos = 0 and sin = 1, which yields (50, 60),
  // straight below the centre.
  const double a = angle * std::numbers::pi / 180.0;
  const double dx = px - 50, dy = py - 50;
  return QPoint(static_cast<int>(std::lround(50 + dx * std::cos(a) - dy * std::sin(a))),
                static_cast<int>(std::lround(50 + dx * std::sin(a) + dy * std::cos(a))));
}

}  // namespace

TEST(Graphics, ColourValuesBecomeOpaqueArgb) {
  // 0x000080FF gives red FF, green 80 and blue 00, so the low byte becomes red and the result is
  // 0xFFFF8000.
  EXPECT_EQ(platform::argb_from_colorref(0x000080FF), 0xFFFF8000u);
  EXPECT_EQ(platform::argb_from_colorref(0x00FFFFC0), 0xFFC0FFFFu);
}

// Every shape in (20, 30, 60, 40), centre (50, 50), solid red, no outline: a
// point inside it must be red and a point outside it white, turned with it.
TEST(Graphics, ShapesTurnAboutTheirCentre) {
  // Both points are given for the unturned shape; tourne moves them with it.
  const struct {
    Shape forme;
    QPointF dedans, dehors;
  } formes[] = {
      {Shape::ellipse, {40, 45}, {22, 32}},
      {Shape::half_ellipse, {50, 50}, {22, 68}},
      {Shape::right_triangle, {30, 60}, {75, 35}},
      {Shape::isosceles_triangle, {50, 60}, {25, 35}},
      {Shape::rectangle, {25, 35}, {15, 50}},
      {Shape::pentagon, {50, 50}, {22, 32}},
      {Shape::hexagon, {50, 50}, {22, 32}},
  };
  // 30 degrees checks an angle that is not a quarter turn, where the rounding in tourne matters.
  for (float angle : {0.0f, 90.0f, 30.0f}) {
    for (const auto& f : formes) {
      graphics_essai e;
      ASSERT_TRUE(e.g.draw_shape(f.forme, 20, 30, 60, 40, angle, 0x0000FF, 0x0000FF, 1, 5, 6));
      const QPoint dedans = tourne(f.dedans.x(), f.dedans.y(), angle);
      const QPoint dehors = tourne(f.dehors.x(), f.dehors.y(), angle);
      EXPECT_EQ(e.pixel(dedans.x(), dedans.y()), rouge) << int(f.forme) << " at " << angle;
      EXPECT_TRUE(e.blanc(dehors.x(), dehors.y())) << int(f.forme) << " at " << angle;
    }
  }
}

// Width -60 from x 80 covers the same 20 to 80 as width 60 from x 20, so the points match the half
// ellipse row of the table above.
TEST(Graphics, HalfEllipseIsTheLowerHalfEvenWithANegativeWidth) {
  graphics_essai e;
  ASSERT_TRUE(e.g.draw_shape(Shape::half_ellipse, 80, 30, -60, 40, 0, 0, 0x0000FF, 1, 5, 6));
  EXPECT_EQ(e.pixel(50, 60), rouge);
  // The flat side lies on the top edge, y = 30, where the shape is widest: at y = 33, x = 25 is
  // only 5 pixels in from the left edge.
  EXPECT_EQ(e.pixel(25, 33), rouge) << "near the top edge the half ellipse is full width";
  EXPECT_TRUE(e.blanc(50, 27)) << "nothing above the top edge";
  EXPECT_TRUE(e.blanc(22, 68));
}

TEST(Graphics, HatchesLineColourOverFillColour) {
  graphics_essai e;
  ASSERT_TRUE(e.g.draw_shape(Shape::rectangle, 20, 20, 60, 60, 0, 0x000000, 0x00FF00, 1, 5, 0));
  int lignes = 0, fond = 0;
  // This walks column 50 over the filled rows, counting black line pixels and green fill pixels.
  // Each pixel must equal column 40 on the same row, as it should for horizontal lines.
  for (int y = 30; y < 70; ++y) {
    const QRgb p = e.pixel(50, y);
    lignes += p == 0xFF000000;
    fond += p == 0xFF00FF00;
    EXPECT_EQ(e.pixel(40, y), p) << "horizontal hatch: a row has one colour";
  }
  EXPECT_GT(lignes, 0);
  EXPECT_GT(fond, lignes);
}

TEST(Graphics, DiagonalHatchesSlantTheirWay) {
  // 2: forward diagonal, top left to bottom right; 3: backward diagonal.
  for (int style : {2, 3}) {
    graphics_essai e;
    ASSERT_TRUE(e.g.draw_shape(Shape::rectangle, 20, 20, 60, 60, 0, 0x000000, 0xFFFFFF, 1, 5, style));
    // This finds where a black line crosses row 50. One row lower the line must have moved by
    // pente: right for style 2, left for style 3.
    int x = 40;
    while (x < 60 && e.pixel(x, 50) != 0xFF000000) ++x;
    ASSERT_LT(x, 60) << style;
    const int pente = style == 2 ? 1 : -1;
    EXPECT_EQ(e.pixel(x + pente, 51), 0xFF000000) << style;
    EXPECT_EQ(e.pixel(x - pente, 51), 0xFFFFFFFF) << style;
  }
}

TEST(Graphics, CentreMarkOnlyWhileEditing) {
  for (bool edition : {true, false}) {
    graphics_essai e;
    e.edition = edition;
    ASSERT_TRUE(e.g.draw_shape(Shape::rectangle, 20, 30, 60, 40, 0, 0x000000, 0xFFFFFF, 1, 0, 7));
    EXPECT_EQ(e.pixel(20, 50), 0xFF000000) << "outline";
    EXPECT_TRUE(e.blanc(40, 50)) << "hollow";
    // The mark spans 47 to 53 around the centre (50, 50), so (47, 50) is its left side and is
    // drawn only when edition is set.
    EXPECT_EQ(!e.blanc(47, 50), edition) << "left side of the 6 x 6 mark around (50, 50)";
  }
  // No pen and no brush: nothing at all, the mark being drawn with that pen.
  graphics_essai e;
  e.edition = true;
  ASSERT_TRUE(e.g.draw_shape(Shape::ellipse, 20, 30, 60, 40, 0, 0, 0, 1, 5, 7));
  // The whole area is sampled on a 3-pixel grid, with edit mode on.
  for (int x = 0; x < 200; x += 3)
    for (int y = 0; y < 200; y += 3) ASSERT_TRUE(e.blanc(x, y)) << x << "," << y;
}

TEST(Graphics, VerticalTextStandsInItsRectangle) {
  graphics_essai e;
  QFont f("DejaVu Sans");
  f.setPixelSize(14);
  e.g.set_font(f);
  ASSERT_TRUE(e.g.draw_text(u"HHHHHH", 10, 10, 20, 100, 1, 0x000000, 4, true));
  // These bounds are found over all non-white pixels. The 10, 10, 20 x 100 rectangle spans x 10 to
  // 30 and y 10 to 110 around (20, 60).
  int gauche = 200, droite = -1, haut = 200, bas = -1;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 200; ++y)
      if (!e.blanc(x, y)) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
        haut = std::min(haut, y);
        bas = std::max(bas, y);
      }
  ASSERT_GE(droite, 0);
  EXPECT_GT(bas - haut, 2 * (droite - gauche)) << "the text runs up the rectangle";
  EXPECT_NEAR((gauche + droite) / 2.0, 20, 3);
  EXPECT_NEAR((haut + bas) / 2.0, 60, 3);
  EXPECT_GE(gauche, 10);
  EXPECT_LE(droite, 30);
}

TEST(Graphics, VerticalTextStartsAtTheBottom) {
  QFont f("DejaVu Sans");
  f.setPixelSize(14);
  for (int alignement : {0, 2}) {
    graphics_essai e;
    e.g.set_font(f);
    ASSERT_TRUE(e.g.draw_text(u"H", 10, 10, 20, 100, alignement, 0x000000, 1, true));
    int haut = 200;
    // The topmost ink in the rectangle's columns shows which end of the upward text holds the
    // glyph.
    for (int x = 10; x < 30; ++x)
      for (int y = 0; y < 200; ++y)
        if (!e.blanc(x, y)) haut = std::min(haut, y);
    if (alignement == 0) EXPECT_GT(haut, 80) << "near: the start of an upward text is at the bottom";
    else EXPECT_LT(haut, 20) << "far: the end is at the top";
  }
}

TEST(Graphics, TextAlignsNearAndFar) {
  QFont f("DejaVu Sans");
  f.setPixelSize(12);
  for (int alignement : {0, 2}) {
    graphics_essai e;
    e.g.set_font(f);
    ASSERT_TRUE(e.g.draw_text_8bit("\xC9t\xE9", 0, 0, 200, 20, alignement, 0x0000FF, 1, false));
    bool gauche = false, droite = false;
    // With colour 0x0000FF, red may appear only in the 40 leftmost columns for alignment 0 and
    // only in the 40 rightmost columns (160 to 199) for alignment 2.
    for (int x = 0; x < 40; ++x)
      for (int y = 0; y < 20; ++y) {
        gauche |= e.pixel(x, y) == rouge;
        droite |= e.pixel(199 - x, y) == rouge;
      }
    EXPECT_EQ(gauche, alignement == 0);
    EXPECT_EQ(droite, alignement == 2);
  }
}

TEST(Graphics, BlitStretchesTheBackBufferOntoTheScreen) {
  graphics_essai e;
  // The 4 x 4 red block covers 150 to 153. At double scale, screen pixel 303 maps back to 151.5,
  // inside the block.
  for (int x = 150; x < 154; ++x)
    for (int y = 150; y < 154; ++y) e.tampon.setPixel(x, y, rouge);
  ASSERT_TRUE(e.g.blit_to_screen());
  EXPECT_EQ(e.ecran.pixel(303, 303), rouge) << "twice the size";
  EXPECT_EQ(e.ecran.pixel(100, 100), 0xFFFFFFFFu);

  // The fixture built with false cannot blit; the call logs exactly one line and sets last_status
  // to the same code.
  graphics_essai sans(false);
  EXPECT_FALSE(sans.g.blit_to_screen());
  EXPECT_EQ(sans.journal, (std::vector<ligne_gdi>{{"GDI+", "BmpToScreen Error", 12}}));
  EXPECT_EQ(sans.g.last_status(), 12);
}

TEST(Graphics, SnapshotsAreCheckedBeforeUse) {
  graphics_essai e;
  // 2 x 2 pixels, bytes B, G, R, A, rows of 12 bytes.
  std::vector<uint8_t> pixels(24, 0);
  // Pixel (1, 1) starts at row 1 times 12 plus column 1 times 4, that is byte 16. Each row holds 8
  // bytes of pixels followed by 4 unused bytes.
  pixels[0] = 0, pixels[1] = 0, pixels[2] = 255, pixels[3] = 255;          // (0, 0) red
  pixels[12 + 4] = 255, pixels[12 + 5] = 0, pixels[12 + 6] = 0, pixels[12 + 7] = 255;  // (1, 1) blue
  ASSERT_TRUE(e.g.draw_snapshot(pixels.data(), 2, 2, 12, pixels.size(), 100, 100));
  EXPECT_EQ(e.pixel(100, 100), rouge);
  EXPECT_EQ(e.pixel(101, 101), 0xFF0000FFu);
  // A height of 3 needs 36 bytes, more than the 24 given. A width of 4 needs 16 bytes per row,
  // more than the pitch of 12. Each refusal adds one journal line.
  EXPECT_FALSE(e.g.draw_snapshot(pixels.data(), 2, 3, 12, pixels.size(), 0, 0)) << "rows beyond the area";
  EXPECT_FALSE(e.g.draw_snapshot(pixels.data(), 4, 2, 12, pixels.size(), 0, 0)) << "pitch below the width";
  EXPECT_EQ(e.journal.size(), 2u);
}

// The layer's width of a text is the measured width less 2, as texts are fitted by it.
TEST(Graphics, TextWidthIsTheMeasuredWidthLessTwo) {
  graphics_essai e;
  QFont police("DejaVu Sans");
  police.setPixelSize(20);
  e.g.set_font(police);
  for (const char16_t* t : {u"Pump 1", u"W", u"17.89"}) {
    const QString texte = QString::fromStdU16String(t);
    // The advance is truncated to an int before 2 is taken off, so an empty text gives 0 - 2 = -2.
    const int mesure = static_cast<int>(QFontMetricsF(police, &e.tampon).horizontalAdvance(texte));
    EXPECT_EQ(e.g.text_width(t), mesure - 2) << texte.toStdString();
  }
  EXPECT_EQ(e.g.text_width(u""), -2) << "an empty text";
}

TEST(Graphics, ACallWithoutTheDrawingLockIsDropped) {
  graphics_essai e;
  std::atomic<bool> tenu{false}, fini{false};
  // The other thread takes verrou and keeps it until fini is set. Because tenu is waited for
  // first, the calls below are sure to find the lock taken.
  std::thread autre([&] {
    e.verrou.lock();
    tenu = true;
    while (!fini) std::this_thread::yield();
    e.verrou.unlock();
  });
  while (!tenu) std::this_thread::yield();
  // A call refused for the lock draws nothing and adds its own journal line. text_width then falls
  // back to 8 per character, so "abc" gives 24.
  EXPECT_FALSE(e.g.draw_shape(Shape::rectangle, 0, 0, 50, 50, 0, 0, 0x0000FF, 1, 0, 6));
  EXPECT_EQ(e.g.text_width(u"abc"), 24) << "8 per character without the lock";
  fini = true;
  autre.join();
  EXPECT_TRUE(e.blanc(25, 25));
  EXPECT_EQ(e.journal, (std::vector<ligne_gdi>{{"GDI+", "Access Error(O2D)", 12}, {"GDI+", "Access Error(GSSH)", 12}}));
  // The same thread may take the lock again around its own calls.
  std::lock_guard garde(e.verrou);
  // This succeeds while this thread already holds verrou, so the lock can be taken again by its
  // holder.
  EXPECT_TRUE(e.g.draw_shape(Shape::rectangle, 0, 0, 50, 50, 0, 0, 0x0000FF, 1, 0, 6));
}

TEST(Graphics, PageGoesToTheClipboard) {
  graphics_essai e;
  e.tampon.setPixel(3, 3, rouge);
  // The clipboard gets the top-left 10 x 8 of the back buffer, keeping the red pixel at (3, 3). An
  // empty image is refused.
  ASSERT_TRUE(e.g.page_to_clipboard(10, 8));
  const QImage copie = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copie.size(), QSize(10, 8));
  EXPECT_EQ(copie.pixel(3, 3), rouge);
  EXPECT_FALSE(platform::bitmap_to_clipboard(QImage()));
}

TEST(Graphics, ChartTextNeedsAnOpenContext) {
  QImage cible(100, 100, QImage::Format_RGB32);
  cible.fill(Qt::white);
  std::vector<std::string> lignes;
  platform::ChartGraphics c;
  // The callback keeps only the first string. That string carries the whole line, with the parts
  // joined by a tab.
  ASSERT_TRUE(c.start(&cible, QFont("DejaVu Sans", 10), [&](const std::string& t, const std::string&, int) {
    lignes.push_back(t);
  }));
  // Before open, the call fails with a nonzero result and one logged line. After open and close,
  // column 20 of the target holds ink.
  EXPECT_NE(c.draw_vertical_text(u"10:00", 10, 10, 20, 80), 0);
  EXPECT_EQ(lignes, (std::vector<std::string>{"GDI+\tHoro Text Drawing Error 12"}));
  c.open();
  EXPECT_EQ(c.draw_vertical_text(u"10:00", 10, 10, 20, 80), 0);
  c.close();
  bool noir = false;
  for (int y = 10; y < 90; ++y) noir |= cible.pixel(20, y) != 0xFFFFFFFFu;
  EXPECT_TRUE(noir);
}
