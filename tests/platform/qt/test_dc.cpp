/*
 * Tests of Dc, a GDI-style drawing context over a QImage or a QPainter. Colours are COLORREF
 * values (red in the low byte) and are converted to and from QColor. Closed shapes leave out their
 * right and bottom edges, lines leave out their end point, hatches are anchored to the logical
 * origin, and pens carry dash styles and ROP2 modes. Clip regions, window origins and map modes
 * move and scale coordinates, and fonts resolve Windows face names to installed families. Each
 * test draws on a fresh white image and samples pixels through px.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/dc.h"

using namespace platform;

namespace {

// COLORREF order is 0x00BBGGRR, so rouge is 0x0000FF and bleu is 0xFF0000.
constexpr ColorRef blanc = 0xFFFFFF, noir = 0, rouge = 0x0000FF, bleu = 0xFF0000, vert = 0x00FF00;

QImage image_blanche(int w = 64, int h = 64) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(Qt::white);
  return i;
}

// Reading back as COLORREF lets the checks compare with the same constants used to draw.
ColorRef px(const QImage& i, int x, int y) { return to_colorref(i.pixelColor(x, y)); }

}  // namespace

TEST(Dc, OpaqueTextFillsItsClipWithTheBackground) {
  QImage image(100, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    Dc dc(p);
    QRect interieur = dc.draw_recessed_border(QRect(0, 0, 100, 30));
    // The sunken border takes two pixels on each side, so 100 x 30 leaves (2, 2) with size 96 x
    // 26.
    EXPECT_EQ(interieur, QRect(2, 2, 96, 26));
    dc.set_bk_color(0x0000FF);  // COLORREF red
    dc.set_text_color(0);
    dc.text_out_opaque_centered(interieur, 50, 2, "Hi");
  }
  // (3, 27) is inside the clip but away from the text, so red there shows that the opaque
  // background fills the whole rectangle.
  EXPECT_EQ(image.pixelColor(3, 27), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(128, 128, 128)) << "shadow of the sunken edge";
  EXPECT_EQ(image.pixelColor(99, 29), QColor(255, 255, 255)) << "light of the sunken edge";
  bool encre = false;
  for (int x = 40; x < 60; ++x)
    for (int y = 2; y < 20; ++y) encre |= image.pixelColor(x, y).red() < 128;
  EXPECT_TRUE(encre) << "the text is written in the middle";
  // to_colorref puts red in the low byte: (1, 2, 3) becomes 0x030201.
  EXPECT_EQ(to_colorref(QColor(1, 2, 3)), 0x030201u);
}

TEST(Dc, HatchesRunInGdiDirectionsAlignedToTheOrigin) {
  struct Cas {
    int style;
    QPoint encre[3];
    QPoint vide[2];
  };
  // Each case lists three inked points and two gap points. The patterns repeat every 8 pixels:
  // horizontal ink on rows 3 and 11, vertical on columns 4 and 12, forward diagonal where x ≡ y
  // and backward diagonal where x + y ≡ 7, modulo 8.
  const Cas cas[] = {
      {hs_horizontal, {{0, 3}, {5, 3}, {9, 11}}, {{0, 0}, {3, 4}}},
      {hs_vertical, {{4, 0}, {4, 6}, {12, 9}}, {{0, 0}, {5, 5}}},
      {hs_fdiagonal, {{0, 0}, {1, 1}, {10, 10}}, {{7, 0}, {0, 7}}},  // down to the right
      {hs_bdiagonal, {{7, 0}, {0, 7}, {6, 1}}, {{0, 0}, {1, 1}}},    // up to the right
      {hs_cross, {{4, 0}, {0, 3}, {4, 3}}, {{0, 0}, {6, 6}}},
      {hs_diagcross, {{0, 0}, {7, 0}, {3, 3}}, {{1, 0}, {0, 3}}},
  };
  for (const Cas& c : cas) {
    QImage i = image_blanche();
    Dc dc(i);
    // No background mode is set, yet the gaps come out vert, so the default mode is opaque.
    dc.set_bk_color(vert);
    dc.fill_rect(0, 0, 20, 20, Brush::make_hatch(c.style, rouge));
    for (QPoint p : c.encre) EXPECT_EQ(px(i, p.x(), p.y()), rouge) << c.style << " at " << p.x() << "," << p.y();
    for (QPoint p : c.vide) EXPECT_EQ(px(i, p.x(), p.y()), vert) << c.style << " gap " << p.x() << "," << p.y();
    // fill_rect(0, 0, 20, 20) covers columns 0 to 19 only.
    EXPECT_EQ(px(i, 20, 5), blanc) << "right edge excluded";
  }
  // A fill that starts elsewhere keeps the pattern of the origin; transparent gaps stay.
  QImage i = image_blanche();
  Dc dc(i);
  dc.set_bk_mode(bk_transparent);
  // The fill starts at (3, 5), but (8, 8) is on the x ≡ y diagonal of the origin's pattern, so it
  // is inked. The transparent gaps leave (9, 8) white.
  dc.fill_rect(3, 5, 30, 30, Brush::make_hatch(hs_fdiagonal, rouge));
  EXPECT_EQ(px(i, 8, 8), rouge);
  EXPECT_EQ(px(i, 9, 8), blanc);
  EXPECT_EQ(px(i, 2, 2), blanc);
}

TEST(Dc, ClosedShapesLeaveOutTheirRightAndBottomEdges) {
  QImage i = image_blanche();
  Dc dc(i);
  dc.select_pen({ps_solid, 1, rouge});
  dc.select_brush(Brush::make_solid(bleu));
  // Outline on columns 2 to 9 and rows 2 to 7, fill inside it; column 10 and row 8 stay white.
  dc.rectangle(2, 2, 10, 8);
  EXPECT_EQ(px(i, 2, 2), rouge);
  EXPECT_EQ(px(i, 9, 7), rouge);
  EXPECT_EQ(px(i, 5, 5), bleu);
  EXPECT_EQ(px(i, 10, 7), blanc);
  EXPECT_EQ(px(i, 9, 8), blanc);
  // Without a pen the fill is one pixel smaller still.
  dc.select_pen({ps_null, 1, 0});
  // Without a pen the fill of (20, 20)-(30, 30) ends at pixel 28, not 29.
  dc.rectangle(20, 20, 30, 30);
  EXPECT_EQ(px(i, 20, 20), bleu);
  EXPECT_EQ(px(i, 28, 28), bleu);
  EXPECT_EQ(px(i, 29, 28), blanc);
  // Ellipse within (40, 40)-(50, 50): pixels 40..49.
  dc.select_pen({ps_solid, 1, rouge});
  // The ellipse touches (45, 40) on top and (44, 49) at the bottom; row 50 stays out.
  dc.ellipse(40, 40, 50, 50);
  EXPECT_EQ(px(i, 45, 40), rouge);
  EXPECT_EQ(px(i, 44, 49), rouge);
  EXPECT_EQ(px(i, 45, 50), blanc);
  EXPECT_EQ(px(i, 45, 45), bleu);
  // Polygon fill of a 10 x 10 square covers 0..9 inside its outline.
  QImage j = image_blanche();
  Dc dj(j);
  dj.select_pen({ps_null, 1, 0});
  dj.select_brush(Brush::make_solid(bleu));
  const QPoint carre[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  dj.polygon(carre, 4);
  EXPECT_EQ(px(j, 9, 9), bleu);
  EXPECT_EQ(px(j, 10, 5), blanc);
  // Corners two billion pixels away: the image lies inside it.
  QImage k = image_blanche();
  Dc dk(k);
  dk.select_pen({ps_solid, 1, rouge});
  dk.select_brush(Brush::make_solid(bleu));
  // Corners near the int limits must still fill the whole image, with no overflow when clipped.
  dk.rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(px(k, 32, 32), bleu);
}

TEST(Dc, LinesLeaveOutTheirEndPointAndCarryTheirStyle) {
  QImage i = image_blanche();
  Dc dc(i);
  dc.select_pen({ps_solid, 1, rouge});
  dc.move_to(0, 0);
  dc.line_to(5, 0);
  EXPECT_EQ(px(i, 4, 0), rouge);
  EXPECT_EQ(px(i, 5, 0), blanc);
  // The current position moves to the end point even though that pixel is not drawn.
  EXPECT_EQ(dc.current_position(), QPoint(5, 0));
  // Dashes of 18 on and 6 off; the gaps in the background colour when opaque.
  dc.select_pen({ps_dash, 1, rouge});
  dc.set_bk_color(vert);
  dc.move_to(0, 10);
  dc.line_to(60, 10);
  // The dash period is 24: pixels 0 to 17 inked, 18 to 23 in the background colour, inked again at
  // 24.
  EXPECT_EQ(px(i, 17, 10), rouge);
  EXPECT_EQ(px(i, 18, 10), vert);
  EXPECT_EQ(px(i, 23, 10), vert);
  EXPECT_EQ(px(i, 24, 10), rouge);
  dc.set_bk_mode(bk_transparent);
  dc.select_pen({ps_dot, 1, rouge});
  dc.move_to(0, 20);
  dc.line_to(20, 20);
  // From these points, dots run three on and three off. In transparent mode the off pixels keep
  // the white underneath.
  EXPECT_EQ(px(i, 2, 20), rouge);
  EXPECT_EQ(px(i, 3, 20), blanc);
  EXPECT_EQ(px(i, 6, 20), rouge);
  // A wide pen is solid whatever its style.
  dc.select_pen({ps_dot, 3, bleu});
  dc.move_to(0, 40);
  dc.line_to(40, 40);
  // A width-3 pen also covers row 41, even though its style is dotted.
  EXPECT_EQ(px(i, 4, 40), bleu);
  EXPECT_EQ(px(i, 4, 41), bleu);
}

TEST(Dc, LinesFromFarOutsideDrawOnlyWhatReachesTheImageAndKeepTheirDashes) {
  QImage i = image_blanche();
  Dc dc(i);
  dc.select_pen({ps_solid, 1, rouge});
  // Ends two billion pixels away: cut to the image instead of walked point by point.
  dc.move_to(-2000000000, 5);
  dc.line_to(2000000000, 5);
  // The line at y = 5 is cut to the image and covers the whole width.
  for (int x : {0, 31, 63}) EXPECT_EQ(px(i, x, 5), rouge) << x;
  dc.move_to(-2000000000, -2000000000);
  // This line stays near x = -2e9 from top to bottom, so no pixel of the image changes.
  dc.line_to(-1999999000, 2000000000);
  for (int y = 6; y < 64; ++y) EXPECT_EQ(px(i, 0, y), blanc) << "a line that never comes near draws nothing";
  // The dash phase of a cut line is the one it would have had from its start.
  dc.select_pen({ps_dash, 1, rouge});
  dc.set_bk_color(vert);
  // -24 x 4000 = -96000 is a whole number of 24-pixel periods, so the phase at x = 0 matches a
  // line that starts there: ink to 17, gap at 18, ink again at 24.
  dc.move_to(-24 * 4000, 20);  // a whole number of dash periods before x = 0
  dc.line_to(60, 20);
  EXPECT_EQ(px(i, 17, 20), rouge);
  EXPECT_EQ(px(i, 18, 20), vert);
  EXPECT_EQ(px(i, 24, 20), rouge);
}

TEST(Dc, XorDrawingTwiceRestoresEveryPixel) {
  QImage i = image_blanche(40, 40);
  // Each pixel gets a different colour, so the test can tell whether XOR really puts every one
  // back.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) i.setPixel(x, y, qRgb(x * 6, y * 6, (x + y) * 3));
  const QImage avant = i.copy();
  Dc dc(i);
  dc.set_rop2(r2_xorpen);
  dc.select_pen({ps_dot, 1, 0x808080});
  dc.select_brush(Brush::make_hollow());
  // Drawing the same XOR shapes twice undoes the first pass. The hollow brush limits the change to
  // outlines, and the dotted pen also checks its gaps.
  for (int passe = 0; passe < 2; ++passe) {
    dc.rectangle(3, 4, 30, 25);
    dc.move_to(1, 1);
    dc.line_to(38, 20);
    if (passe == 0) {
      EXPECT_NE(i.pixel(3, 4), avant.pixel(3, 4));
    }
  }
  EXPECT_EQ(i, avant);
  dc.set_rop2(r2_not);
  dc.select_pen({ps_solid, 1, 0});
  dc.move_to(0, 0);
  dc.line_to(10, 0);
  // r2_not inverts the destination whatever the pen colour. The mask drops the alpha byte, which
  // the complement would flip.
  EXPECT_EQ(i.pixel(2, 0) & 0xFFFFFF, ~avant.pixel(2, 0) & 0xFFFFFF);
}

TEST(Dc, ArcsRunCounterClockwiseFromTheStartRadial) {
  // Pie from the east radial to the north radial: the upper right quarter.
  QImage i = image_blanche();
  Dc dc(i);
  dc.select_pen({ps_solid, 1, rouge});
  dc.select_brush(Brush::make_solid(bleu));
  // The bounding box is (0, 0)-(41, 41), centred at (20, 20). Going counter-clockwise from the
  // radial through (40, 20) (east) to the one through (20, 0) (north) covers the upper right
  // quarter.
  dc.pie(0, 0, 41, 41, 40, 20, 20, 0);
  EXPECT_EQ(px(i, 30, 10), bleu);
  EXPECT_EQ(px(i, 10, 10), blanc);
  EXPECT_EQ(px(i, 30, 30), blanc);
  // The same points swapped: the three other quarters.
  QImage j = image_blanche();
  Dc dj(j);
  dj.select_pen({ps_solid, 1, rouge});
  dj.select_brush(Brush::make_solid(bleu));
  dj.pie(0, 0, 41, 41, 20, 0, 40, 20);
  EXPECT_EQ(px(j, 30, 10), blanc);
  EXPECT_EQ(px(j, 10, 10), bleu);
  EXPECT_EQ(px(j, 30, 30), bleu);
  // Arc of a circle drawn only on the left half.
  QImage k = image_blanche();
  Dc dk(k);
  dk.select_pen({ps_solid, 1, rouge});
  // Counter-clockwise from north (20, 0) to south (20, 40) passes through west, so only the left
  // half is drawn.
  dk.arc(0, 0, 41, 41, 20, 0, 20, 40);
  EXPECT_EQ(px(k, 0, 20), rouge);
  EXPECT_EQ(px(k, 39, 20), blanc);
  // AngleArc: a line from the current position, and the position at the arc's end.
  dk.move_to(50, 60);
  // Centre (50, 50), radius 5, starting at 0° and sweeping 90°. A line first goes from (50, 60) to
  // (55, 50), then the arc ends at (50, 45), since y grows downward.
  dk.angle_arc(50, 50, 5, 0, 90);
  EXPECT_EQ(dk.current_position(), QPoint(50, 45));
  EXPECT_EQ(px(k, 55, 50), rouge);
}

TEST(Dc, FloodFillFollowsBorderOrSurfaceWithTheBrush) {
  QImage i = image_blanche();
  Dc dc(i);
  dc.select_pen({ps_solid, 1, rouge});
  dc.select_brush(Brush::make_hollow());
  dc.rectangle(10, 10, 30, 30);
  dc.select_brush(Brush::make_hatch(hs_cross, bleu));
  dc.set_bk_color(vert);
  // floodfill_border spreads from (15, 15) until it meets rouge. It paints with the hatch anchored
  // at the origin: x = 12 is column 4 mod 8, y = 11 is row 3, and other pixels get the background
  // colour.
  EXPECT_TRUE(dc.flood_fill(15, 15, rouge, floodfill_border));
  EXPECT_EQ(px(i, 12, 13), bleu) << "hatch column 4 of the origin pattern";
  EXPECT_EQ(px(i, 11, 13), vert);
  EXPECT_EQ(px(i, 11, 11), bleu) << "hatch row 3";
  EXPECT_EQ(px(i, 10, 15), rouge);
  EXPECT_EQ(px(i, 35, 35), blanc);
  EXPECT_FALSE(dc.flood_fill(10, 10, rouge, floodfill_border)) << "starting on the border";
  dc.select_brush(Brush::make_solid(noir));
  // floodfill_surface covers the connected blanc area around (40, 40). The red outline and the
  // already-hatched inside stop it.
  EXPECT_TRUE(dc.flood_fill(40, 40, blanc, floodfill_surface));
  EXPECT_EQ(px(i, 0, 0), noir);
  EXPECT_EQ(px(i, 15, 15), vert) << "the inside was not white";
}

TEST(Dc, ClipRegionsBoundEveryOperation) {
  QImage i = image_blanche();
  Dc dc(i);
  // The clip keeps pixels 10 to 19 on each axis.
  dc.intersect_clip_rect(10, 10, 20, 20);
  dc.fill_rect(0, 0, 64, 64, Brush::make_solid(rouge));
  EXPECT_EQ(px(i, 10, 10), rouge);
  EXPECT_EQ(px(i, 19, 19), rouge);
  EXPECT_EQ(px(i, 20, 19), blanc);
  // Reading a pixel outside the clip gives clr_invalid, not the image colour.
  EXPECT_EQ(dc.get_pixel(5, 5), clr_invalid);
  EXPECT_EQ(dc.get_pixel(15, 15), rouge);
  EXPECT_EQ(dc.clip_box(), QRect(10, 10, 10, 10));
  dc.select_brush(Brush::make_solid(bleu));
  dc.select_pen({ps_null, 1, 0});
  // The ellipse's centre (32, 32) lies outside the clip, so it stays white.
  dc.ellipse(0, 0, 64, 64);
  EXPECT_EQ(px(i, 32, 32), blanc);
  // A null region removes the clip, and set_pixel returns the colour it set.
  dc.select_clip_region(nullptr);
  EXPECT_EQ(dc.set_pixel(1, 1, vert), vert);
  EXPECT_EQ(px(i, 1, 1), vert);
  // Window origin moves the logical coordinates.
  dc.set_window_org(100, 0);
  EXPECT_EQ(dc.set_pixel(102, 3, bleu), bleu);
  EXPECT_EQ(px(i, 2, 3), bleu);
}

TEST(Dc, BlitsCopyStretchAndXor) {
  QImage source = image_blanche(4, 4);
  source.setPixel(0, 0, qRgb(255, 0, 0));
  source.setPixel(1, 1, qRgb(0, 0, 255));
  Dc ds(source);
  QImage i = image_blanche();
  Dc dc(i);
  // Scaling 2 x 2 source pixels to 8 x 8 gives factor 4. Source (0, 0) fills device 10 to 13,
  // source (1, 1) fills 14 to 17, and 18 is outside.
  EXPECT_TRUE(dc.stretch_blt(10, 10, 8, 8, ds, 0, 0, 2, 2, srccopy));
  EXPECT_EQ(px(i, 13, 13), rouge);
  EXPECT_EQ(px(i, 14, 14), bleu);
  EXPECT_EQ(px(i, 18, 18), blanc);
  EXPECT_TRUE(dc.bit_blt(30, 30, 4, 4, ds, 0, 0, srcinvert));
  EXPECT_EQ(px(i, 30, 30), 0xFFFF00u) << "white XOR red";
  EXPECT_EQ(px(i, 32, 32), noir) << "white XOR white";
  // Negative width mirrors.
  EXPECT_TRUE(dc.stretch_blt(43, 40, -4, 4, ds, 0, 0, 4, 4, srccopy));
  EXPECT_EQ(px(i, 43, 40), rouge);
}

TEST(Dc, FontsByCellOrCharacterHeightWithMappedFaces) {
  // Windows face names resolve to the installed families listed in these checks.
  EXPECT_EQ(installed_face("Arial"), "Liberation Sans");
  EXPECT_EQ(installed_face("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(installed_face("Courier New"), "Liberation Mono");
  EXPECT_EQ(installed_face("Tahoma"), "DejaVu Sans");
  EXPECT_EQ(installed_face("MS Reference Sans Serif"), "DejaVu Sans");
  EXPECT_EQ(installed_face("Arial Unicode MS"), "Noto Sans");
  // symbol_to_unicode maps Symbol-font byte codes to Unicode ('a' to α, 'W' to Ω), and
  // dingbat_to_unicode does the same for dingbat codes.
  EXPECT_EQ(symbol_to_unicode('a'), u'\u03B1');
  EXPECT_EQ(symbol_to_unicode('W'), u'\u03A9');
  EXPECT_EQ(symbol_to_unicode(0xB0), u'\u00B0');
  EXPECT_EQ(symbol_to_unicode(0xD6), u'\u221A');
  EXPECT_EQ(dingbat_to_unicode(0x6C), u'\u25CF');
  EXPECT_EQ(dingbat_to_unicode(0x33), u'\u2713');

  QImage i = image_blanche();
  Dc dc(i);
  // A positive height is the cell height, about 20 pixels, while a negative one below is the
  // character height.
  dc.select_font(make_font("Arial", 20));
  EXPECT_NEAR(dc.text_metrics().height, 20, 1);
  dc.select_font(make_font("Arial", -20));
  EXPECT_GT(dc.text_metrics().height, 20) << "a character height leaves the internal leading out";
  dc.select_font(make_font("Symbol", 16));
  // Selecting Symbol gives the font the symbol character map.
  EXPECT_EQ(dc.font().map, CharMap::symbol);
  // A cell far beyond any page (a text object stretched out) keeps its size.
  EXPECT_GT(make_font("Arial", 500000000).qfont.pixelSize(), 100000000);
}

TEST(Dc, DrawTextFlagsPlaceTheText) {
  // Returns the bounding box of dark pixels (red below 128) inside zone.
  auto encre = [](const QImage& i, QRect zone) {
    QRect boite;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        if (qRed(i.pixel(x, y)) < 128) boite |= QRect(x, y, 1, 1);
    return boite;
  };
  QImage i = image_blanche(200, 60);
  Dc dc(i);
  dc.select_font(make_font("Arial", 14));
  dc.set_bk_mode(bk_transparent);
  QRect r(0, 0, 200, 60);
  // Right-aligned and vertically centred in 200 x 60, so the ink lands right of x = 150 and
  // between rows 15 and 45.
  dc.draw_text("IIII", r, dt_right | dt_vcenter | dt_singleline | dt_noprefix);
  QRect b = encre(i, i.rect());
  ASSERT_FALSE(b.isEmpty());
  EXPECT_GT(b.left(), 150);
  EXPECT_GT(b.top(), 15);
  EXPECT_LT(b.bottom(), 45);
  // Clipped to the rectangle unless no-clip is asked.
  QImage j = image_blanche(200, 60);
  Dc dj(j);
  dj.select_font(make_font("Arial", 30));
  QRect petit(0, 0, 100, 8);
  // A 30-pixel font in an 8-pixel-tall rectangle is clipped, so nothing shows below row 8 until
  // dt_noclip is given.
  dj.draw_text("MMMM", petit, dt_singleline);
  EXPECT_TRUE(encre(j, QRect(0, 8, 200, 52)).isEmpty());
  dj.draw_text("MMMM", petit, dt_singleline | dt_noclip);
  EXPECT_FALSE(encre(j, QRect(0, 8, 200, 52)).isEmpty());
  // Calculation only: the rectangle of two lines.
  QRect calc(0, 0, 10, 10);
  // dt_calcrect only measures: the call returns the height of two lines and resizes calc to match.
  int h = dj.draw_text("A\nBB", calc, dt_calcrect);
  EXPECT_EQ(calc.height(), h);
  EXPECT_EQ(h, 2 * dj.text_metrics().height);
  // TextOut centred on x, bottom on y.
  QImage k = image_blanche(200, 60);
  Dc dk(k);
  dk.select_font(make_font("Arial", 20));
  // With ta_center | ta_bottom, x is the horizontal centre of the text and y its bottom.
  dk.set_text_align(ta_center | ta_bottom);
  dk.text_out(100, 50, std::string_view("HHHH"));
  QRect bk = encre(k, k.rect());
  EXPECT_NEAR((bk.left() + bk.right()) / 2, 100, 3);
  EXPECT_LE(bk.bottom(), 50);
}

TEST(Dc, ChordRoundRectPolygonOutlineAndBezier) {
  QImage i = image_blanche();
  Dc dc(i);
  dc.select_pen({ps_solid, 1, rouge});
  dc.select_brush(Brush::make_solid(bleu));
  // Chord from the north radial to the south radial, counter-clockwise: the left half.
  dc.chord(0, 0, 41, 41, 20, 0, 20, 40);
  EXPECT_EQ(px(i, 8, 20), bleu);
  EXPECT_EQ(px(i, 32, 20), blanc);
  // Rounded corners leave the corner pixel out.
  dc.round_rect(44, 0, 64, 20, 10, 10);
  EXPECT_EQ(px(i, 44, 0), blanc);
  EXPECT_EQ(px(i, 54, 0), rouge);
  EXPECT_EQ(px(i, 54, 10), bleu);
  // A polygon's outline runs through its vertices, the right one included.
  QImage j = image_blanche();
  Dc dj(j);
  dj.select_pen({ps_solid, 1, rouge});
  dj.select_brush(Brush::make_hollow());
  const QPoint triangle[] = {{5, 5}, {30, 5}, {5, 30}};
  // A polygon's outline, unlike a rectangle's, includes the right and bottom vertices (30, 5) and
  // (5, 30).
  dj.polygon(triangle, 3);
  EXPECT_EQ(px(j, 30, 5), rouge);
  EXPECT_EQ(px(j, 5, 30), rouge);
  EXPECT_EQ(px(j, 10, 10), blanc);
  const QPoint courbe[] = {{0, 60}, {20, 40}, {40, 40}, {60, 60}};
  // At t = 0.5 the curve passes through ((0 + 3x20 + 3x40 + 60)/8, (60 + 3x40 + 3x40 + 60)/8) =
  // (30, 45), and its ends lie on the first and last points.
  dj.poly_bezier(courbe, 4);
  EXPECT_EQ(px(j, 0, 60), rouge);
  EXPECT_EQ(px(j, 30, 45), rouge);
}

TEST(Dc, ScaledMapModesMapShapesAndTexts) {
  QImage i = image_blanche(100, 100);
  Dc dc(i);
  // Mode 8 scales each axis on its own: window 1000 x 500 to viewport 100 x 100 gives x 0.1 and y
  // 0.2, so the 500 x 250 fill covers device 0 to 49 on both axes.
  dc.set_map_mode(8);
  dc.set_window_ext(1000, 500);
  dc.set_viewport_ext(100, 100);
  dc.set_viewport_org(0, 0);
  dc.fill_rect(0, 0, 500, 250, Brush::make_solid(rouge));
  EXPECT_EQ(px(i, 49, 49), rouge);
  EXPECT_EQ(px(i, 50, 20), blanc);
  EXPECT_EQ(px(i, 20, 50), blanc);
  // Going back, device (10, 10) maps to logical (10 / 0.1, 10 / 0.2) = (100, 50).
  EXPECT_EQ(dc.device_to_logical(QPoint(10, 10)), QPoint(100, 50));
  // Isotropic: the smaller scale on both axes.
  dc.set_map_mode(7);
  EXPECT_EQ(dc.logical_to_device(QPoint(500, 500)), QPoint(50, 50));
  // Mode 1 with a zero origin maps logical points to the same device points.
  dc.set_map_mode(1);
  dc.set_window_org(0, 0);
  EXPECT_EQ(dc.logical_to_device(QPoint(7, 8)), QPoint(7, 8));
}

// A page that stretches a window's drawing scales its texts with it, as GDI's
// logical font heights do; measures stay logical.
TEST(Dc, ScaledMapModesScaleTheTexts) {
  // Returns the number of rows from the topmost to the bottommost dark pixel.
  auto hauteur_encre = [](const QImage& i) {
    int haut = i.height(), bas = -1;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if (qRed(i.pixel(x, y)) < 128) {
          haut = std::min(haut, y);
          bas = std::max(bas, y);
        }
    return bas - haut + 1;
  };
  QImage simple = image_blanche(300, 200), double_ = image_blanche(300, 200);
  Dc a(simple), b(double_);
  for (Dc* dc : {&a, &b}) {
    dc->select_font(make_font("Arial", -11));
    dc->set_bk_mode(bk_transparent);
  }
  b.set_map_mode(8);
  // Window 100 to viewport 300 scales by 3 on each axis.
  b.set_window_ext(100, 100);
  b.set_viewport_ext(300, 300);
  // text_extent stays in logical units, so the scaled context measures the same as the plain one.
  EXPECT_EQ(b.text_extent(std::string_view("HHHH")), a.text_extent(std::string_view("HHHH")));
  a.text_out(0, 0, std::string_view("H"));
  b.text_out(0, 0, std::string_view("H"));
  // The drawn glyph is three times as tall, with a tolerance of 3 pixels.
  EXPECT_NEAR(hauteur_encre(double_), 3 * hauteur_encre(simple), 3);
  QRect r(0, 20, 100, 40);
  const int h = b.draw_text("H", r, dt_singleline);
  EXPECT_NEAR(h, a.text_metrics().height, 1) << "the height drawn, in logical units";
}
