#pragma once
// A device context with GDI's semantics over a QImage (or a widget's QPainter):
// colours are COLORREF (red in the low byte); closed shapes exclude their right
// and bottom edges and a line its end point; pens styles 0..5 and hatch brushes
// 0..5 aligned to the origin, with the gaps in the background colour when the
// background mode is opaque; XOR drawing that a second pass undoes; flood fill;
// pixel reads and writes; clip regions; BitBlt and StretchBlt. No anti-aliasing.
//
// One-pixel lines and outlines, rectangle fills and flood fills are rasterised
// here pixel by pixel so that they keep GDI's rules exactly; curves and polygon
// interiors go through QPainter without anti-aliasing.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/qt/gdi_font.h"

namespace platform {

using ColorRef = uint32_t;
constexpr ColorRef clr_invalid = 0xFFFFFFFF;
QColor to_qcolor(ColorRef c);
ColorRef to_colorref(const QColor& c);

enum PenStyle : int { ps_solid = 0, ps_dash = 1, ps_dot = 2, ps_dashdot = 3, ps_dashdotdot = 4, ps_null = 5 };
enum HatchStyle : int { hs_horizontal = 0, hs_vertical = 1, hs_fdiagonal = 2, hs_bdiagonal = 3, hs_cross = 4,
                        hs_diagcross = 5 };
enum BkMode : int { bk_transparent = 1, bk_opaque = 2 };
enum Rop2 : int { r2_not = 6, r2_xorpen = 7, r2_copypen = 13 };
enum PolyFillMode : int { alternate = 1, winding = 2 };
enum FloodFillType : int { floodfill_border = 0, floodfill_surface = 1 };

// DrawText flags.
constexpr unsigned dt_center = 0x1, dt_right = 0x2, dt_vcenter = 0x4, dt_bottom = 0x8, dt_wordbreak = 0x10,
                   dt_singleline = 0x20, dt_noclip = 0x100, dt_calcrect = 0x400, dt_noprefix = 0x800;
// TextOut alignment.
constexpr unsigned ta_left = 0, ta_updatecp = 1, ta_right = 2, ta_center = 6, ta_top = 0, ta_bottom = 8,
                   ta_baseline = 24;
// Raster operations of BitBlt and StretchBlt.
constexpr uint32_t srccopy = 0x00CC0020, srcpaint = 0x00EE0086, srcand = 0x008800C6, srcinvert = 0x00660046,
                   dstinvert = 0x00550009, patcopy = 0x00F00021, blackness = 0x00000042,
                   whiteness = 0x00FF0062;

struct Pen {
  int style = ps_solid;
  int width = 1;  // 0 draws as 1; above 1 every style but null is solid, as cosmetic pens are
  ColorRef colour = 0;
};

struct Brush {
  enum Kind : int { solid, hatched, hollow };
  Kind kind = solid;
  int hatch = hs_horizontal;
  ColorRef colour = 0xFFFFFF;
  static Brush make_solid(ColorRef c) { return {solid, 0, c}; }
  static Brush make_hatch(int style, ColorRef c) { return {hatched, style, c}; }
  static Brush make_hollow() { return {hollow, 0, 0}; }
};

// Bit (7 - x) of row y of a hatch pattern: set where the hatch colour goes.
bool hatch_bit(int style, int x, int y);

struct TextMetrics {
  int height = 0, ascent = 0, descent = 0, internal_leading = 0, ave_char_width = 0;
};

class Dc {
 public:
  // Drawing into an image: 32-bit formats keep every rule.
  explicit Dc(QImage& image);
  // Drawing through a painter that is already active (a widget's paint event);
  // pixel reads, flood fill and XOR lines need the painter to be on a QImage.
  explicit Dc(QPainter& painter);
  Dc(const Dc&) = delete;
  Dc& operator=(const Dc&) = delete;

  QImage* image() const { return image_; }

  // Selections return what was selected before.
  Pen select_pen(const Pen& pen);
  Brush select_brush(const Brush& brush);
  Font select_font(const Font& font);
  void select_font(const QFont& f);
  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  const Font& font() const { return font_; }

  ColorRef set_bk_color(ColorRef c);
  ColorRef set_text_color(ColorRef c);
  ColorRef bk_color() const { return bk_; }
  ColorRef text_color() const { return text_; }
  int set_bk_mode(int mode);
  int bk_mode() const { return bk_mode_; }
  int set_rop2(int rop);
  int rop2() const { return rop2_; }
  int set_poly_fill_mode(int mode);
  unsigned set_text_align(unsigned align);

  // Map modes MM_TEXT (1), MM_ISOTROPIC (7) and MM_ANISOTROPIC (8): device =
  // (logical - window origin) x viewport extent / window extent + viewport origin;
  // the extents count only in the two scaled modes, and the isotropic one keeps
  // one scale on both axes (the smaller), as GDI adjusts its viewport extent.
  // As in GDI a font's height is logical: in the scaled modes texts are drawn
  // at the vertical scale (a printed page stretches a window's drawing) and
  // measured in logical units.
  int set_map_mode(int mode);
  QPoint set_viewport_org(int x, int y) { return std::exchange(viewport_org_, QPoint(x, y)); }
  QPoint set_window_org(int x, int y) { return std::exchange(window_org_, QPoint(x, y)); }
  QSize set_viewport_ext(int w, int h) { return std::exchange(viewport_ext_, QSize(w, h)); }
  QSize set_window_ext(int w, int h) { return std::exchange(window_ext_, QSize(w, h)); }
  QPoint logical_to_device(QPoint p) const { return dev(p.x(), p.y()); }
  QPoint device_to_logical(QPoint p) const;

  // Clipping, in device coordinates for regions (as SelectClipRgn), logical for rectangles.
  void select_clip_region(const QRegion* region);
  void intersect_clip_rect(int l, int t, int r, int b);
  void exclude_clip_rect(int l, int t, int r, int b);
  QRect clip_box() const;  // logical
  bool pt_visible(int x, int y) const;

  // Lines and shapes, in logical coordinates.
  QPoint move_to(int x, int y);
  QPoint current_position() const { return device_to_logical(pos_); }
  void line_to(int x, int y);
  void polyline(const QPoint* points, int n);
  void poly_bezier(const QPoint* points, int n);
  void rectangle(int l, int t, int r, int b);
  void ellipse(int l, int t, int r, int b);
  void round_rect(int l, int t, int r, int b, int ellipse_w, int ellipse_h);
  void polygon(const QPoint* points, int n);
  void arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  void pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  void chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  // Line from the current position to the arc's start, the arc, and the current
  // position moved to its end; angles in degrees, counter-clockwise.
  void angle_arc(int x, int y, int radius, double start, double sweep);

  // FillRect with a brush, or a solid colour; the right and bottom edges excluded.
  void fill_rect(int l, int t, int r, int b, const Brush& brush);
  void fill_rect(const QRect& r, ColorRef c);
  void frame_rect(int l, int t, int r, int b, const Brush& brush);
  void invert_rect(int l, int t, int r, int b);
  bool flood_fill(int x, int y, ColorRef colour, int type);

  ColorRef set_pixel(int x, int y, ColorRef c);
  ColorRef get_pixel(int x, int y) const;

  bool bit_blt(int x, int y, int w, int h, const Dc& source, int sx, int sy, uint32_t rop);
  bool stretch_blt(int x, int y, int w, int h, const Dc& source, int sx, int sy, int sw, int sh, uint32_t rop);
  // A device-independent bitmap stretched in (as StretchDIBits); negative sizes mirror.
  bool stretch_image(int x, int y, int w, int h, const QImage& source, int sx, int sy, int sw, int sh,
                     uint32_t rop);

  // Texts: 8-bit texts are Windows-1252 (or the symbol codes of a symbol face).
  void text_out(int x, int y, const QString& text);
  void text_out(int x, int y, std::string_view ansi);
  int draw_text(const QString& text, QRect& rect, unsigned flags);
  int draw_text(std::string_view ansi, QRect& rect, unsigned flags);
  int draw_text(const char* ansi, QRect& rect, unsigned flags) { return draw_text(std::string_view(ansi), rect, flags); }
  void text_out(int x, int y, const char* ansi) { text_out(x, y, std::string_view(ansi)); }
  QSize text_extent(const QString& text) const;
  QSize text_extent(std::string_view ansi) const;
  TextMetrics text_metrics() const;
  int font_height() const { return text_metrics().height; }

  // The status gadgets' helpers.
  QRect draw_recessed_border(const QRect& r);
  // ExtTextOut(ETO_OPAQUE | ETO_CLIPPED) with TA_CENTER | TA_TOP at (x, y).
  void text_out_opaque_centered(const QRect& clip, int x, int y, const QString& text);

 private:
  friend class DcPainter;
  QPoint dev(int x, int y) const;
  QRect dev_rect(const QRect& logical) const;
  QRect device_bounds() const;
  double text_scale() const;
  QFont device_font() const;
  bool inside(int x, int y) const;
  void plot(int x, int y, ColorRef c);
  void plot_brush(int x, int y, const Brush& b);
  // One-pixel line from a to b (device), the end point left out, the pen style
  // carried on by `style_pos` across the segments of one figure.
  void raster_line(QPoint a, QPoint b, int& style_pos);
  bool clip_to_reach(QPoint& a, QPoint& b, int64_t& skipped) const;
  void outline(const QPoint* device_points, int n, bool closed);
  bool thin_pen() const { return pen_.style != ps_null && pen_.width <= 1; }
  bool pixel_access() const;
  void fill_rect_device(QRect r, const Brush& b);
  enum class ArcKind { arc, pie, chord };
  void arc_figure(ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye);
  QString decode(std::string_view ansi) const;
  QString shown(const QString& text) const;
  void text_line(QPainter& p, int x, int y, const QString& text, int width);

  QImage* image_ = nullptr;
  QPainter* external_ = nullptr;
  Pen pen_;
  Brush brush_;
  Font font_;
  ColorRef bk_ = 0xFFFFFF;
  ColorRef text_ = 0;
  int bk_mode_ = bk_opaque;
  int rop2_ = r2_copypen;
  int poly_fill_ = alternate;
  unsigned text_align_ = ta_left | ta_top;
  QPoint pos_;  // device
  int map_mode_ = 1;
  QPoint viewport_org_, window_org_;
  QSize viewport_ext_{1, 1}, window_ext_{1, 1};
  std::optional<QRegion> clip_;  // device
  std::vector<QRect> clip_rects_;
};

}  // namespace platform
